/*
 * Turns a command line into one run of the game. Main gathers options, settings, the seed and the
 * component types, builds the engine from them, loads the first scene, and then measures frames,
 * hands over to a window loop, or makes fixed steps that may follow a script. A script is parsed
 * whole before the engine exists; word counts, numbers and key names are checked there, and the
 * runner relies on that when it converts the words again. A failed command comes back as a Status,
 * while a scene that fails to load during a step is thrown, so the two end in different exit
 * statuses.
 */
#include "app/Driver.h"

#include <SDL.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/AssetLog.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Dump.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Storage.h"
#include "app/AssetRoot.h"
#include "app/Bench.h"
#include "app/SampleDemo.h"
#include "game/GameRegistry.h"

namespace zel::app {

namespace {

// A pair of quotes with nothing between them still gives a word, an empty one, and a quote left
// open runs to the end of the line.
std::vector<std::string> Tokenize(const std::string& s, std::string* rest3) {
    // Words separated by blanks; "double quotes" keep blanks inside a word. The text after the third word
    // (the value of an expect) is kept raw in *rest3.
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        // Trailing blanks bring the scan here; without this check they would add an empty word.
        if (i >= s.size()) break;
        // Three words are the command and two arguments. For `expect Shop/Title text "a b"` the
        // tail keeps its quotes, so that it can later be read as JSON.
        if (out.size() == 3 && rest3) {
            std::string r = s.substr(i);
            while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back()))) r.pop_back();
            *rest3 = r;
            return out;
        }
        std::string w;
        if (s[i] == '"') {
            ++i;
            while (i < s.size() && s[i] != '"') w += s[i++];
            ++i;
        } else {
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) w += s[i++];
        }
        out.push_back(w);
    }
    return out;
}

// The names `key` takes in scripts.
const std::map<std::string, Input::Key>& DriverKeys() {
    // Names match exactly, in lower case. Two of them, ctrl+shift+z and ctrl+y, give the same Redo
    // key.
    static const std::map<std::string, Input::Key> keys = {
        {"back", Input::Key::Back},         {"tab", Input::Key::Tab},
        {"shift+tab", Input::Key::BackTab}, {"enter", Input::Key::Enter},
        {"space", Input::Key::Space},       {"left", Input::Key::Left},
        {"right", Input::Key::Right},       {"up", Input::Key::Up},
        {"down", Input::Key::Down},         {"ctrl+z", Input::Key::Undo},
        {"ctrl+shift+z", Input::Key::Redo}, {"ctrl+y", Input::Key::Redo},
    };
    return keys;
}

// `got` comes from a dump, `want` is the expected text read as JSON where that works, and `raw` is
// the text as written. The type of `got` decides the comparison: for the text 2, an unquoted 2
// parses as a number, so `raw` is compared instead.
bool SameValue(const nlohmann::json& got, const nlohmann::json& want, const std::string& raw) {
    // A text value may be written with or without quotes ("2" or 2 for the text 2).
    if (got.is_string()) return want.is_string() ? got == want : got.get<std::string>() == raw;
    // Values kept as float do not print as typed: 0.6f widened to double is about 0.60000002. The
    // tolerance covers single numbers only; numbers inside an array or object go through the exact
    // comparison below.
    if (got.is_number() && want.is_number()) return std::fabs(got.get<double>() - want.get<double>()) <= 1e-3;
    return got == want;
}

// Carries out parsed lines against a running engine. It keeps only a reference, so the engine must
// outlive it.
class ScriptRunner {
public:
    ScriptRunner(Engine& e, float dt) : engine_(e), dt_(dt) {}

    // Makes up to `n` steps of `dt_` and stops early once the game asks to quit. The commands that
    // pass game time go through here, so a scene that fails to load is noticed after the very step
    // that caused it.
    void Step(int n = 1) {
        bool window = engine_.Options().video == EngineOptions::Video::Window;
        for (int i = 0; i < n && !Application::QuitRequested(); ++i) {
            // In a window a script runs at the game's own pace and takes the window's keys and mouse too.
            auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(dt_);
            // A closed window does not cut this step short: the quit request is looked at before
            // the next one.
            if (window && !engine_.PumpWindowEvents()) Application::Quit();
            engine_.Step(dt_);
            // The due time was taken before the step, so the time spent on events and drawing
            // counts towards the frame. Headless runs skip the sleep and go as fast as they can.
            if (window) std::this_thread::sleep_until(due);
            if (!engine_.GetWorld().LastLoadError().empty()) throw SceneFailure{engine_.GetWorld().LastLoadError()};
        }
    }
    // Thrown rather than returned, so that it passes through Run and reaches Main, which gives it
    // the status of a scene that does not load and not that of a failed command.
    struct SceneFailure {
        std::string message;
    };

    // How long `wait-for-file` waits before the script fails.
    static constexpr int kWaitForFileSeconds = 120;

    // Runs one line of the script; the error says what failed.
    Status Run(const ScriptLine& l) {
        auto& world = engine_.GetWorld();
        const auto& a = l.args;
        if (l.command == "frames") {
            Step(std::stoi(a[0]));
        } else if (l.command == "wait") {
            double s = std::stod(a[0]);
            // Rounds up, so at least the asked time passes: with steps of 1/24 s, `wait 0.1` is
            // 2.4 steps and makes 3. The small subtraction keeps a quotient that rounding put just
            // above a whole number from costing an extra step.
            Step(static_cast<int>(std::ceil(s / dt_ - 1e-6)));
        } else if (l.command == "tap") {
            Node* n = world.FindAny(a[0]);
            if (!n) return Error{"no node at '" + a[0] + "'", ""};
            if (!n->ActiveInHierarchy()) return Error{"node '" + a[0] + "' is not active in the hierarchy", ""};
            // The tap goes to the middle of the node's rectangle: one at 10,20 of size 101x50 is
            // pressed at 60,45. An empty rectangle has no such point and fails the command.
            IRect r = CanvasRect(n, &engine_.GetResources());
            if (r.Empty()) return Error{"node '" + a[0] + "' has no size on screen", ""};
            int x = r.x + r.w / 2, y = r.y + r.h / 2;
            Node* hit = HitTest(world, engine_.GetResources(), x, y);
            bool related = false;
            // A tap counts as reaching the node when the hit is the node itself, something inside
            // it, or one of its ancestors. Otherwise something else lies at that point, or nothing
            // does; this is only noted on stderr and the tap is still sent, as a real finger would
            // do.
            for (Node* p = hit; p; p = p->Parent())
                if (p == n) related = true;
            for (Node* p = n; p && !related; p = p->Parent())
                if (p == hit) related = true;
            if (!related)
                std::cerr << "line " << l.number << ": note: the tap at " << x << "," << y << " reaches '"
                          << (hit ? hit->Path() : std::string("nothing")) << "'\n";
            Input::QueueTap(x, y);
            // The tap is only queued above; this step lets the game take it before the next line
            // of the script looks at the result.
            Step();
        } else if (l.command == "tap-at") {
            Input::QueueTap(std::stoi(a[0]), std::stoi(a[1]));
            Step();
        } else if (l.command == "key") {
            // ParseScript has already refused unknown names, so the lookup finds its key.
            Input::QueueKey(DriverKeys().at(a[0]));
            Step();
        } else if (l.command == "screenshot") {
            if (!engine_.GetRenderer().SaveScreenshot(a[0]))
                return Error{"screenshot '" + a[0] + "' could not be written", ""};
        } else if (l.command == "dump") {
            std::string text = DumpWorld(world).dump(1);
            if (a[0] == "-") {
                std::cout << text << std::endl;
            } else {
                std::ofstream out(a[0]);
                out << text << '\n';
                // Tested after the writing, so a file that could not be opened is caught here too.
                if (!out) return Error{"dump '" + a[0] + "' could not be written", ""};
            }
        } else if (l.command == "expect") {
            return Expect(a[0], a[1], a[2]);
        } else if (l.command == "signal-file") {
            // Another process (a second copy of the game, a test) waits on this file: it appears whole.
            if (Status r = storage::AtomicWrite(a[0], ""); !r) return Error{"signal-file: " + r.error().text, ""};
        } else if (l.command == "wait-for-file") {
            // Wall-clock time: the game does not step while it waits, so its own timers stay where they are.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitForFileSeconds);
            // The file is looked for before the clock, so one that is already there ends the wait
            // at once.
            while (!std::filesystem::exists(a[0])) {
                if (std::chrono::steady_clock::now() >= until)
                    return Error{"'" + a[0] + "' did not appear within " + std::to_string(kWaitForFileSeconds) + " s",
                                 ""};
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        // `quit` has no branch here, because Main ends the script before handing that line over.
        return {};
    }

    // Compares one value of a fresh dump with the expected text. A path that starts with '@' names
    // a section of the world's dump; any other path names a node, and only that node is dumped.
    Status Expect(const std::string& path, const std::string& key, const std::string& valueText) {
        nlohmann::json want = valueText;
        // Text that is not valid JSON stays a plain string: `true` becomes a boolean, while `Shop`
        // is compared as the text Shop.
        if (auto parsed = jsontext::Parse(valueText)) want = std::move(*parsed);
        nlohmann::json subject;
        if (!path.empty() && path[0] == '@') {
            subject = DumpWorld(engine_.GetWorld());
            auto section = LookupKey(subject, path.substr(1));
            if (!section) return Error{"no dump section '" + path + "'", path};
            // The section points into `subject` itself. The JSON assignment takes its value by
            // copy first, so the section is complete before the old tree goes.
            subject = **section;
        } else {
            Node* n = engine_.GetWorld().FindAny(path);
            if (!n) return Error{"no node at '" + path + "'", path};
            subject = DumpNode(*n);
        }
        auto found = LookupKey(subject, key);
        if (!found) return Error{"'" + path + "' " + key + ": " + found.error().text, path};
        // Refers into `subject`, which therefore has to stay unchanged until the message is built.
        const nlohmann::json& got = **found;
        if (!SameValue(got, want, valueText))
            return Error{"expected " + path + " " + key + " = " + want.dump() + ", got " + got.dump(), path};
        return {};
    }

private:
    Engine& engine_;
    float dt_;
};

}  // namespace

// Stops at the first mistake and returns no lines at all, so a script with an error near its end
// does not run halfway.
Result<std::vector<ScriptLine>> ParseScript(const std::string& text) {
    std::istringstream in(text);
    std::vector<ScriptLine> out;
    // The message names the line it is about.
    auto fail = [](int line, const std::string& why) { return Error{"line " + std::to_string(line) + ": " + why, ""}; };
    int number = 0;
    // The exact number of arguments of each command. A new command needs an entry here as well as
    // a branch in ScriptRunner::Run.
    static const std::map<std::string, int> arity = {
        {"frames", 1}, {"wait", 1},   {"tap", 1},  {"tap-at", 2},      {"key", 1},          {"screenshot", 1},
        {"dump", 1},   {"expect", 3}, {"quit", 0}, {"signal-file", 1}, {"wait-for-file", 1}};
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so messages give the line as an
        // editor shows it.
        ++number;
        auto hash = line.find('#');
        // A '#' starts a comment unless it sits inside quotes.
        if (hash != std::string::npos) {
            bool quoted = false;
            // An odd number of quotes before the '#' means it is inside a word: `tap "Item#2"` has
            // one and stays whole, while `tap Item # first` has none and is cut.
            for (size_t i = 0; i < hash; ++i)
                if (line[i] == '"') quoted = !quoted;
            if (!quoted) line = line.substr(0, hash);
        }
        std::string rest;
        auto words = Tokenize(line, &rest);
        if (words.empty()) continue;
        ScriptLine l;
        l.number = number;
        l.command = words[0];
        l.args.assign(words.begin() + 1, words.end());
        // For `expect` the tail is the value, blanks included. For the other commands it is one
        // argument too many, which the count below refuses.
        if (!rest.empty()) l.args.push_back(rest);
        auto it = arity.find(l.command);
        if (it == arity.end()) {
            return fail(number, "unknown command '" + l.command + "'");
        }
        if (static_cast<int>(l.args.size()) != it->second) {
            return fail(number, "'" + l.command + "' takes " + std::to_string(it->second) + " argument(s)");
        }
        // Bad words, values too large for their type and values out of range all end in the one
        // message below, whichever exception they raised.
        try {
            // A number is the whole word: "12abc" or "1e400" is a mistake, not 12 or 1.
            auto whole = [](const std::string& word, auto parse) {
                size_t used = 0;
                auto v = parse(word, &used);
                if (used != word.size()) throw std::invalid_argument(word);
                return v;
            };
            auto toInt = [&](const std::string& w) {
                return whole(w, [](const std::string& x, size_t* n) { return std::stoi(x, n); });
            };
            bool ok = true;
            if (l.command == "frames") ok = toInt(l.args[0]) >= 0;
            if (l.command == "wait") {
                double s = whole(l.args[0], [](const std::string& x, size_t* n) { return std::stod(x, n); });
                // stod also accepts "inf" and "nan", which would make no sensible step count. The
                // upper limit of one day is 2,073,600 steps of 1/24 s, well within an int.
                ok = std::isfinite(s) && s >= 0 && s <= 86400;
            }
            if (!ok) throw std::out_of_range("negative");
            if (l.command == "tap-at") (void)(toInt(l.args[0]) + toInt(l.args[1]));
        } catch (...) {
            return fail(number, "'" + l.command + "' needs numbers");
        }
        // Checked here so that a misspelt key is reported with the list of valid names before the
        // game starts.
        if (l.command == "key" && !DriverKeys().count(l.args[0])) {
            std::string names;
            for (auto& [name, key] : DriverKeys()) names += (names.empty() ? "" : ", ") + name;
            return fail(number, "unknown key '" + l.args[0] + "' (keys: " + names + ")");
        }
        out.push_back(std::move(l));
    }
    return out;
}

namespace {
// Writes the asset files the run opened when the run ends, however it ends.
class AssetLogWriter {
public:
    explicit AssetLogWriter(std::string file) : file_(std::move(file)) {}
    // A copy would write the same file a second time when it is destroyed.
    AssetLogWriter(const AssetLogWriter&) = delete;
    AssetLogWriter& operator=(const AssetLogWriter&) = delete;
    ~AssetLogWriter() {
        if (file_.empty()) return;
        std::string text;
        for (const std::string& f : AssetLog::Files()) text += f + "\n";
        AssetLog::Stop();
        // A destructor has no status to return, so a failed write is only reported and the exit
        // status stays as it was.
        if (auto r = storage::AtomicWrite(file_, text); !r) std::cerr << "zelvorin: " << r.error().text << "\n";
    }

private:
    std::string file_;
};
}  // namespace

// The steps depend on each other: the asset root leads to the settings file, options and settings
// come before the engine, and the platform services are installed before the first scene loads.
int Main(int argc, char** argv, const MainHooks& hooks) {
    CLI::App cli{"Zelvorin: a fashion dress-up game"};
    bool headless = false;
    std::string script, scene = "0", dataDir, picturesDir, config, assetRoot, size, windowPath = "auto", adsConsent;
    std::string assetLog;
    uint64_t seed = 0;
    // -1 stands for "not given", which keeps `--frames 0` a valid request for no steps.
    int frames = -1, benchFrames = -1;
    cli.add_flag("--headless", headless, "Run with no window and no sound");
    cli.add_option("--script", script, "Run the commands of FILE (headless or in a window)");
    cli.add_option("--scene", scene, "First scene, by name or build index (default 0)");
    cli.add_option("--data-dir", dataDir, "Persistent data folder (archive, preferences)");
    cli.add_option("--pictures-dir", picturesDir, "Pictures folder that holds the gallery album");
    cli.add_option("--config", config, "Settings file (default: the asset root's config/settings.json)");
    cli.add_option("--asset-root", assetRoot, "Folder of pictures, sounds, scenes and settings");
    // The option itself is kept because its count tells a given `--seed 0` from no seed at all.
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_option("--frames", frames, "Headless without a script: run N frames, then exit");
    cli.add_option("--size", size, "Window size WxH (default 540x960)");
    cli.add_option("--window-path", windowPath, "How the window is drawn: auto (default), surface (no GL) or gl")
        ->check(CLI::IsMember({"auto", "surface", "gl"}));
    cli.add_option("--ads-consent", adsConsent,
                   "Overrides the setting ads_consent: ask, personalised or non-personalised")
        ->check(CLI::IsMember({"ask", "personalised", "non-personalised"}));
    cli.add_option("--asset-log", assetLog,
                   "Write every asset file the run opened to FILE at exit, one path relative to the asset root a "
                   "line");
    cli.add_option("--bench-frames", benchFrames,
                   "Headless: after the scene has settled, draw N frames whole and print "
                   "'bench-frames SCENE N MS_PER_FRAME'")
        ->check(CLI::Range(1, 100000));
    cli.set_version_flag("--version", std::string("zelvorin ") + ZEL_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too. Its exit prints the text and returns 0 for
        // those; real mistakes become 2.
        int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }

    // A measured frame is drawn on the headless canvas, whatever else was asked for.
    if (benchFrames > 0) headless = true;
    EngineOptions opt;
    opt.video = headless ? EngineOptions::Video::Headless : EngineOptions::Video::Window;
    opt.realAudio = !headless;
    // The window opens while the scene loads and the first frame is drawn.
    opt.openWindowAhead = true;
    opt.assetRoot = FindAssetRoot(CurrentAssetRootPlaces(assetRoot));
    Log::Debug("asset root " + opt.assetRoot);
    if (!assetLog.empty()) AssetLog::Start(opt.assetRoot);
    // Declared before the engine and so destroyed after it: files opened up to the engine's own
    // end are still listed. With an empty name it does nothing.
    AssetLogWriter assetLogWriter(assetLog);
    opt.windowPath = windowPath == "gl"        ? WindowPath::Gl
                     : windowPath == "surface" ? WindowPath::Surface
                                               : WindowPath::Auto;
    if (!size.empty()) {
        int w = 0, h = 0;
        if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 100 || h < 100 || w > 10000 || h > 10000) {
            std::cerr << "--size takes WxH, for example 540x960\n";
            return 2;
        }
        opt.windowWidth = w;
        opt.windowHeight = h;
    }
    if (dataDir.empty()) {
        char* pref = SDL_GetPrefPath("Zelvorin", "Zelvorin");
        if (pref) {
            dataDir = pref;
            // SDL allocated this string, so it goes back through SDL_free once copied. When SDL
            // gives no folder, the current one is used.
            SDL_free(pref);
        } else {
            dataDir = ".";
        }
    }
    opt.dataDir = dataDir;
    opt.picturesDir = picturesDir;
    // Called after the command line has filled the options, so the hook sees those values and has
    // the last word before the engine is built.
    if (hooks.adjustOptions) hooks.adjustOptions(opt);

    std::vector<ScriptLine> lines;
    if (!script.empty()) {
        auto text = storage::ReadFile(script);
        if (!text) {
            std::cerr << "cannot read script: " << text.error().text << "\n";
            return 2;
        }
        auto parsed = ParseScript(*text);
        if (!parsed) {
            std::cerr << script << ": " << parsed.error().text << "\n";
            return 2;
        }
        lines = std::move(*parsed);
    }

    std::string settingsFile = config.empty() ? storage::Join(opt.assetRoot, "config/settings.json") : config;
    // A file named with --config must be readable or the run ends; the asset root's own file may
    // be missing, with a warning.
    if (auto settings = Application::LoadSettings(settingsFile); !settings) {
        if (!config.empty()) {
            std::cerr << "cannot read settings: " << settings.error().text << "\n";
            return 2;
        }
        Log::Warn("settings not read (" + settings.error().text + "); using defaults");
    }

    // Applied after the file is read, so that the command line wins over the value in it.
    if (!adsConsent.empty()) {
        auto settings = Application::Settings();
        settings["ads_consent"] = adsConsent;
        Application::SetSettings(settings);
    }

    if (!seedOpt->count()) seed = std::random_device{}();
    Random::Seed(seed);
    // Logged because a random seed is otherwise lost: passing the same number to --seed repeats
    // the sequence.
    Log::Debug("seed " + std::to_string(seed));

    if (headless) {
        // The last argument 0 leaves a driver already chosen in the environment alone. SDL reads
        // these names when it starts, so they are set before the engine is built.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    // Scenes refer to component types by registration, so both sets are registered before anything
    // is loaded.
    auto& registry = ComponentRegistry::Global();
    game::RegisterAll(registry);
    RegisterSample(registry);
    std::unique_ptr<Engine> engine;
    try {
        engine = std::make_unique<Engine>(registry, opt);
    } catch (const std::exception& e) {
        std::cerr << "zelvorin: " << e.what() << "\n";
        return 2;
    }
    if (hooks.installPlatform) hooks.installPlatform(*engine);
    else
        InstallDesktopPlatform(engine->Context());
    auto& world = engine->GetWorld();
    try {
        world.LoadBuildList();
        // Only a whole number counts as an index: "2" gives 2, while "2b" stops after one
        // character and "Shop" makes stoi throw, so both are used as names.
        int idx = -1;
        try {
            size_t used = 0;
            idx = std::stoi(scene, &used);
            if (used != scene.size()) idx = -1;
        } catch (...) {}
        std::string name = scene;
        if (idx >= 0) {
            if (idx >= static_cast<int>(world.BuildList().size()))
                throw LoadError("no scene with build index " + scene);
            // Reading the build list above has to come first, since an index means nothing without
            // it.
            name = world.BuildList()[static_cast<size_t>(idx)];
        }
        world.LoadSceneImmediate(name);
    } catch (const LoadError& e) {
        std::cerr << "zelvorin: " << e.what() << "\n";
        return 2;
    }

    Time::targetFrameRate = 60;
    if (benchFrames > 0) {
        // The world's own name is used because `scene` may hold an index, while BenchFrames loads
        // the scene again by name.
        const std::string name = world.SceneName();
        double ms = BenchFrames(*engine, name, benchFrames);
        if (ms < 0) return 2;
        std::cout << "bench-frames " << name << " " << benchFrames << " " << ms << std::endl;
        return 0;
    }
    if (!headless && script.empty()) {
        // The hook may move the engine out of the pointer, so neither `engine` nor `world` is
        // touched afterwards.
        if (hooks.runWindow) return hooks.runWindow(engine);
        try {
            engine->RunWindow();
        } catch (const NoWindow& e) {
            std::cerr << "zelvorin: " << e.what() << "\n";
            return 2;
        }
        return 0;
    }
    // A fixed step makes game time depend on the number of steps and not on the machine: 24 steps
    // are one second.
    const float dt = 1.0f / 24.0f;
    ScriptRunner runner(*engine, dt);
    try {
        if (script.empty()) {
            // Only headless runs get here without a script. The default of 120 steps is 5 seconds
            // of game time.
            runner.Step(frames >= 0 ? frames : 120);
            return 0;
        }
        for (auto& l : lines) {
            if (l.command == "quit") return 0;
            if (Status ran = runner.Run(l); !ran) {
                std::cerr << script << ": line " << l.number << ": " << ran.error().text << "\n";
                return 1;
            }
            // A game that quits by itself ends the script with success, and the lines left over
            // are not run.
            if (Application::QuitRequested()) {
                Log::Info("the game quit at line " + std::to_string(l.number));
                return 0;
            }
        }
    } catch (const ScriptRunner::SceneFailure& f) {
        std::cerr << "zelvorin: " << f.message << "\n";
        return 2;
    } catch (const NoWindow& e) {
        std::cerr << "zelvorin: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace zel::app
