#pragma once
// A task printed for work on paper: the worksheet (the opening balance
// sheet and the numbered questions with empty columns "MD", "D" and
// "Částka" for the student) and its key (each question's entry and the
// closing balance sheet). Tables of texts only; TiskZadani paints them.

#include "Uloha.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace zadani {

struct Tabulka {
  QStringList sloupce;
  QVector<int> sirky;    // per column: share of the width in per cent
  QVector<bool> vpravo;  // per column: amounts, aligned right
  QVector<QStringList> radky;
  QVector<bool> tucne;  // per row: a total
  // The two sides of a balance sheet: a double line before this column.
  int druhaStrana = -1;
  bool kVyplneni = false;  // rows tall enough to write in by hand
};

struct Oddil {
  QString nadpis;
  Tabulka tabulka;
  QStringList poznamky;  // lines under the table
};

struct List {
  QString titulek;  // "Pracovní list", "Řešení"
  QString nazevUlohy;
  bool reseni = false;
  QVector<Oddil> oddily;
  // A worksheet's last pages: an empty T account for each of these items.
  QStringList ucty;
};

// The worksheet of task uloha: the opening balance sheet (every item, with
// its amount), the revenue and cost accounts when the task has them, the
// questions, numbered, with empty columns for the student, and an empty T
// account for every item.
List pracovniList(const modDeklarace::TaskModel& uloha, const QString& nazevUlohy);
// Its key: each question's MD and D account and amount as the side rules
// decide, the closing balance sheet had every question been answered right
// and, when the task has revenues or costs, the profit and loss statement.
List reseni(const modDeklarace::TaskModel& uloha, const QString& nazevUlohy);

}  // namespace zadani
