/*
 * Checks a text key against the storage rules for its kind and returns false at the first rule it
 * breaks. Kinds 2 and 3 take their own short branch, and any kind other than 1, 2 or 3 is refused.
 */
#include "engine/TextKey.h"

namespace orvelan {

namespace {

bool In(int code, int from, int to) { return code >= from && code <= to; }

}  // namespace

bool IsValidNewKey(const TextKey& k) {
    const int c1 = k.Planeta1, c2 = k.Planeta2;
    if (k.Typ == 2 || k.Typ == 3) {
        if (c1 == 0) return false;
        if (k.Aspekt != 0) return c2 != 0;
        return c2 == 0 && k.Znameni2 == 0 && k.Znameni1 == 0 && k.Dum1 == 0 && k.Dum2 != 0;
    }
    if (k.Typ != 1 || c1 == 0) return false;
    if (k.Znameni1 == 0 && k.Dum1 == 0 && k.Aspekt == 0) return false;
    if (k.Aspekt == 0) {
        if (c2 != 0 || k.Znameni2 != 0 || k.Dum2 != 0) return false;
    } else if (c2 == 0) {
        return false;
    }
    if (In(c1, 30, 99) && k.Dum1 != 0) return false;
    if (c2 != 0) {
        if (In(c1, 30, 99) && In(c2, 30, 99)) return false;
        if (c1 > 300 && c2 > 300) return false;
        if (In(c1, 11, 12) && In(c2, 11, 12)) return false;
        if (In(c1, 13, 16) && In(c2, 13, 16)) return false;
        if (In(c1, 19, 20) && In(c2, 19, 20)) return false;
        // The pair must be in ascending order, so each pair is stored once. For example, codes 5
        // then 3 are refused, while 3 then 5 pass.
        if (c1 >= c2) return false;
    }
    return true;
}

}  // namespace orvelan
