#pragma once
// The platform services of the browser build: the desktop's adverts, push, permissions and bridge, with a
// gallery that hands pictures to the page and takes them from its file chooser, addresses opened in a new
// tab, quitting back to the start screen, the browser storage kept in step with every write, and the gate
// that holds the screens whose pictures are still being fetched.
#include <string>

namespace zel {

struct EngineContext;
class Renderer;
class World;

void InstallWebPlatform(const EngineContext& context, World& world, Renderer& renderer);
// The resources take the pictures the page decoded ahead (page.js, HoldPictures); called before the first
// frame is drawn.
void UseWebHeldPictures();

// The pack comes in three parts: the start screen's (before the game starts), the menu's (called
// zel_web_menu_ready when it is in) and the rest (zel_web_pack_ready, which counts for the menu too). When
// one arrives the resources forget what was missing, the screen is drawn whole and a held scene load goes on.
void WebMenuReady();
void WebPackReady();
bool WebPackIsReady();
// Whether the pictures of a screen are in: the start screen always, the menu once its part is in, every
// other screen once the whole pack is.
bool WebSceneReady(const std::string& scene);

}  // namespace zel
