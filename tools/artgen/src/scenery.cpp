#include "art.hpp"
namespace art { void add_scenery(std::vector<Picture>&) {} }
