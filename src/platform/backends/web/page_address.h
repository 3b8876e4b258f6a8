#pragma once
// The page's own address, as the game reads it: the value of one query parameter
// ("index.html?seed=42" gives "42" for "seed").
#include <string>

namespace eng {

/// The value of query parameter `name` in the page's address; empty when it is absent.
std::string page_query_value(const std::string& name);

}  // namespace eng
