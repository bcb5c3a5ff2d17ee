#pragma once
// Moving the keyboard focus over the T-account board with the arrow keys:
// along the grid of the board's layout, and between the "+ MD" and "+ D"
// buttons of one account. No widgets: a pure function of the grid.

namespace tucty {

// Where the focus stands: an account (from 1, board order) and its side.
struct Fokus {
  int ucet = 1;
  bool md = true;
  bool operator==(const Fokus&) const = default;
};

enum class Smer { Vlevo, Vpravo, Nahoru, Dolu };

// The focus after an arrow key, on a board of `pocet` visible accounts laid
// out row by row in `sloupce` columns. Left and right go from "+ MD" to
// "+ D" of one account and on to the neighbour in the row; up and down go
// along the column and keep the side. Nothing lies beyond the edges: the
// focus stays. Down into the last row's gap goes to that row's last account.
Fokus posunFokus(Fokus fokus, Smer smer, int sloupce, int pocet);

}  // namespace tucty
