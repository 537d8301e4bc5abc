/*
 * Registers the shell's component types with the registry it is given. Some headers bring more
 * than one type: Message.h also declares TextBoxes, and SoundControl.h also declares SoundButton.
 */
#include "game/shell/Register.h"

#include "engine/scene/TypeBuilder.h"
#include "game/shell/CanvasScript.h"
#include "game/shell/CloseApp.h"
#include "game/shell/GoToLink.h"
#include "game/shell/HintNext.h"
#include "game/shell/Message.h"
#include "game/shell/PlayOptions.h"
#include "game/shell/SoundControl.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tranzition.h"

namespace zel::game {
// A new shell component needs its header included above and its own line here.
void RegisterShell(ComponentRegistry& r) {
    r.Register<SoundManager>();
    r.Register<SoundControl>();
    r.Register<SoundButton>();
    r.Register<Tranzition>();
    r.Register<TranzitionOutNew>();
    r.Register<CloseApp>();
    r.Register<GoToLink>();
    r.Register<Message>();
    r.Register<TextBoxes>();
    r.Register<HintNext>();
    r.Register<CanvasScript>();
    r.Register<VersionUpdate>();
    r.Register<TestCompression>();
    r.Register<PlayOptions>();
}
}  // namespace zel::game
