#include "art.hpp"
namespace art { void add_ui(std::vector<Picture>&) {} }
