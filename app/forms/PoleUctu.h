#pragma once
// An editable combo box for an account whose name a screen reader keeps
// reading as the field it is ("MD", "D"), whatever the student typed into
// it. The toolkit's own combo box on Linux names itself by its text.

#include <QComboBox>

class PoleUctu : public QComboBox {
  Q_OBJECT
 public:
  // An editable field named nazev for a screen reader.
  PoleUctu(const QString& nazev, QWidget* parent = nullptr);
};
