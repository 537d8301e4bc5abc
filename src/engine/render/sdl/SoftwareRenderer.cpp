// Placeholder until the drawing backend lands.
#include "engine/render/Renderer.h"
namespace zel {
std::unique_ptr<Renderer> MakeSoftwareRenderer(Resources&) { return MakeNullRenderer(); }
std::unique_ptr<Renderer> MakeWindowRenderer(Resources&, int, int) { return nullptr; }
bool EncodeJpeg(const RgbImage&, int, std::vector<uint8_t>&, std::string* e) { if (e) *e = "not built"; return false; }
bool EncodePng(const RgbImage&, std::vector<uint8_t>&, std::string* e) { if (e) *e = "not built"; return false; }
bool DecodeImageFile(const std::string&, RgbImage&, std::string* e) { if (e) *e = "not built"; return false; }
}  // namespace zel
