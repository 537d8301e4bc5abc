#pragma once
// Which files of the asset root the game opened (pictures, sounds, fonts, scenes, settings), for the driver's
// --asset-log: a browser build packs the files the first screens need from it. Off unless started; the
// places that open asset files tell it of each file they opened.
#include <string>
#include <vector>

namespace zel::AssetLog {

// Starts recording files under `assetRoot`; files elsewhere are not asset files and are left out.
void Start(const std::string& assetRoot);
void Stop();
bool Recording();
// A file that was opened (its full path as opened); recorded once, relative to the asset root.
void Opened(const std::string& file);
// The files recorded, relative to the asset root, in the order first opened.
std::vector<std::string> Files();

}  // namespace zel::AssetLog
