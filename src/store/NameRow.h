// One entry of a name list (the places, states and persons lists of the windows): the row's
// ID and its name as the list shows it.
#pragma once

#include <string>

namespace orvelan {

struct NameRow {
    int id = 0;
    std::string name;
};

}  // namespace orvelan
