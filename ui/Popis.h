// What a screen reader calls a field: the text of its label, as a sighted user
// reads it beside the field. The label becomes the field's buddy.
#pragma once

#include <QLabel>
#include <QString>

namespace zorvik::qt {

inline void Popis(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    // "Stupeň:", "k = ", "A :" name the fields Stupeň, k and A.
    QString name = label->text();
    while (!name.isEmpty() && (name.back() == u':' || name.back() == u'=' || name.back().isSpace()))
        name.chop(1);
    field->setAccessibleName(name);
}

} // namespace zorvik::qt
