"""Pictures of the T-account board for a human to look at, as on a
projector: an account with a long name and a side with six entries, at
100 % and 200 % on a screen 1024 pixels wide, at 300 % on a larger one (CTest
runs it at 1024 × 768 and at 1920 × 1080). The postings are made with the
mouse, on accounts the board may show only in part."""

import kontira_e2e as e2e

TASK = "Úvěry na tabuli"
BANK = "Bankovní účty (221)"
LOAN = "Krátkodobé bankovní úvěry a finanční výpomoci (231)"
LINES = ["Typ", "T účty",
         "Aktiva", BANK + "#60000#",
         "Pasiva", LOAN + "#20000#", "Základní kapitál (411)#40000#",
         "Výnosy", "Náklady", "Otázky"] + [
    "Čerpání úvěru %d#%s#%s#%d000#%d000#Peněz na účtu i dluhu přibývá." % (i, BANK, LOAN, i, i)
    for i in range(1, 7)]
ANSWERED = 5  # with the opening entry, six on each side


def zoom_in(k, window, steps):
    """Ctrl++ steps times, each time waiting for the board to grow; a board
    the window cannot hold larger stays at the largest zoom that fits."""
    for _ in range(steps):
        width = k.extents(k.find(None, BANK, window))[2]
        k.key("ctrl+plus")
        try:
            k.wait_for(lambda: k.extents(k.find(None, BANK, window))[2] > width, timeout=3,
                       what="the board to grow")
        except e2e.E2EError:
            pass


def scenario(k):
    k.add_task(TASK + ".txt", LINES, catalogue=True)
    k.start()
    window = k.start_user_task(TASK)
    n = len(LINES) - LINES.index("Otázky") - 1
    for number in range(1, ANSWERED + 1):
        k.find("label", "Otázka číslo %d/%d" % (number, n), window)
        k.click(k.side_button(window, BANK, True))
        k.click(k.side_button(window, LOAN, False))
    k.find("label", "Otázka číslo %d/%d" % (ANSWERED + 1, n), window)
    if k.extents(window)[2] <= 1100:
        k.screenshot("tabule-1024x768-100")
        zoom_in(k, window, 4)  # 125, 150, 175, 200 %
        k.screenshot("tabule-1024x768-200")
    else:
        # No window manager maximises the window here: it is given the
        # screen, as on a projector.
        k._xdotool("getwindowfocus", "windowmove", 0, 0, "windowsize", 1920, 1080)
        k.wait_for(lambda: k.extents(window)[2] >= 1900, what="the window to fill the screen")
        zoom_in(k, window, 8)  # up to 300 %
        k.screenshot("tabule-1920x1080-300")
    k.leave_and_quit()


if __name__ == "__main__":
    e2e.run(scenario)
