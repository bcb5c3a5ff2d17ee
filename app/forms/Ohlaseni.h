#pragma once
// Announcements for a screen reader ("Otázka číslo 2/12. ..."). Qt 6.4 has
// no announcement API and its AT-SPI bridge passes no alert events on, so a
// tiny widget with the notification role takes the text and is shown anew:
// AT-SPI clients such as Orca present a notification that starts showing.

#include <QWidget>

class Ohlaseni : public QWidget {
  Q_OBJECT
 public:
  explicit Ohlaseni(QWidget* parent);
  void ohlas(const QString& text);
  // The last announcement.
  QString text() const { return text_; }

 private:
  QString text_;
};
