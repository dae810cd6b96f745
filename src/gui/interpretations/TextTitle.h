// The editor's choice of a text key (objects by catalogue number) and the title it proposes
// for a new text under that key.
#pragma once

#include <QString>

#include <functional>

#include "engine/TextKey.h"

namespace orvelan {

struct TextChoice {
    int typ = 1;      // 1 natal, 2 partner, 3 transit
    int object1 = 0;  // catalogue number 1..195, 0 = none
    int sign1 = 0;
    int house1 = 0;
    int aspect = 0;
    int object2 = 0;
    int sign2 = 0;
    int house2 = 0;
};

// The stored key: objects by their object codes.
TextKey KeyOf(const TextChoice& choice);

// The proposed title in the current language; `objectName` names catalogue objects.
QString ProposedTitle(const TextChoice& choice, const std::function<QString(int object)>& objectName);

}  // namespace orvelan
