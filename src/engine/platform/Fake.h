#pragma once
// Installs fakes of the platform services that record calls and that tests can script.
namespace zel {
void InstallFakePlatform();
}  // namespace zel
