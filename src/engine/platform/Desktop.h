#pragma once
// Installs the desktop implementations of the platform services (adverts, push, permissions, gallery and
// toast, the Android bridge, the address opener).
namespace zel {
struct EngineContext;
// `context` is the running engine's: a window run opens addresses in the browser, a headless one logs them.
void InstallDesktopPlatform(const EngineContext& context);
}  // namespace zel
