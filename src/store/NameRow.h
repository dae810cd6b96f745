// One entry of a name list (the places, states and persons lists of the windows): the row's
// ID and its name as the list shows it, and for a place whose name several places share, the
// name of its state, which tells them apart.
#pragma once

#include <string>
#include <utility>

namespace orvelan {

struct NameRow {
    NameRow() = default;
    NameRow(int id_, std::string name_, std::string detail_ = std::string())
        : id(id_), name(std::move(name_)), detail(std::move(detail_)) {}

    int id = 0;
    std::string name;
    std::string detail;
};

}  // namespace orvelan
