#include "art.hpp"
namespace art { void add_sounds(std::vector<Sound>&) {} }
