/*
 * Keeps one note per chart object in PoznObjekt, creating the object's row with Pozice 0 on
 * demand.
 */
#include "store/ObjectNotes.h"

#include "store/Database.h"

namespace orvelan {

std::string ObjectNotes::Read(int object) {
    Statement st = db_.Prepare("SELECT text FROM PoznObjekt WHERE ID = ?");
    st.Bind(1, object);
    if (st.Step()) return st.ColumnText(0);
    db_.Prepare("INSERT INTO PoznObjekt (ID, Pozice, text) VALUES (?, 0, '')").Bind(1, object).Run();
    return std::string();
}

void ObjectNotes::Write(int object, const std::string& text) {
    db_.Prepare("UPDATE PoznObjekt SET text = ? WHERE ID = ?").BindAll(text, object).Run();
    // An UPDATE that touched no row means the object has no row yet, so one is inserted with the
    // text.
    if (db_.Changes() == 0) db_.Prepare("INSERT INTO PoznObjekt (ID, Pozice, text) VALUES (?, 0, ?)").BindAll(object, text).Run();
}

}  // namespace orvelan
