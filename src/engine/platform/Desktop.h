#pragma once
// Installs the desktop implementations of the platform services (adverts, push, permissions, gallery and
// toast, the Android bridge, the address opener).
namespace zel {
void InstallDesktopPlatform();
}  // namespace zel
