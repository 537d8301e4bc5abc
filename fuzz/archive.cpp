// The magazine archive reader, three ways that must agree: the text read event by event, the same text
// as a file, and the tree of values read by ArchiveFromJson. Whatever it reads is written back in the compact
// form and reads the same.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/storage/JsonText.h"
#include "game/wardrobe/Serilizer.h"
#include "game/wardrobe/SerilizerJson.h"

using namespace zel;
using game::Serilizer;

namespace {
bool Same(const Serilizer& a, const Serilizer& b) {
    if (a.Poze.size() != b.Poze.size()) return false;
    for (size_t i = 0; i < a.Poze.size(); ++i)
        if (a.Poze[i].Vec != b.Poze[i].Vec) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string text = fuzz::Text(data, size);
    auto parsed = game::ParseArchive(text);
    const bool ok = parsed.ok();
    const std::string& error = parsed.error().text;
    const Serilizer fromText = ok ? *parsed : Serilizer{};
    for (const auto& r : fromText.Poze)
        if (r.Vec.size() != game::Serilizer2::kValues) fuzz::Fail("a record of other than 21 values");

    // The tree of values, where the text is not too deep for it.
    if (auto j = jsontext::Parse(text); j && j->is_object()) {
        auto fromTree = game::ArchiveFromJson(*j);
        if (fromTree.ok() != ok)
            fuzz::Fail("the event reader and the tree disagree on whether this is an archive: " + error);
        if (ok && !Same(*fromTree, fromText)) fuzz::Fail("the event reader and the tree read other records");
        // A refusal gives the same reason either way (a text too deep is refused before any tree is made).
        if (!ok && fromTree.error().text != error && error.rfind("nested deeper", 0) != 0)
            fuzz::Fail("the event reader and the tree refuse for other reasons: " + error + " / " +
                       fromTree.error().text);
    } else if (ok) {
        fuzz::Fail("an archive that is not a JSON object was accepted");
    }

    // The same text as a file.
    const std::string file = fuzz::ScratchDir() + "/Saves.json";
    fuzz::WriteScratch(file, text);
    game::ArchiveFile fileRead = game::ReadArchiveFile(file);
    game::ArchiveRead read = game::KindOf(fileRead);
    bool fileOk = read == game::ArchiveRead::Ok;
    const Serilizer fromFile = fileOk ? *fileRead : Serilizer{};
    if (text.empty() ? read != game::ArchiveRead::Empty : fileOk != ok)
        fuzz::Fail("the file and the text read differently");
    if (fileOk && !Same(fromFile, fromText)) fuzz::Fail("the file and the text give other records");

    // Written back, it is the compact form the tree gives and reads the same.
    if (ok) {
        const std::string written = game::ArchiveText(fromText);
        if (written != nlohmann::json(fromText).dump()) fuzz::Fail("the archive is not written in its compact form");
        auto again = game::ParseArchive(written);
        if (!again || !Same(*again, fromText)) fuzz::Fail("the archive written back does not read the same");
    }
    return 0;
}
