#!/usr/bin/env python3
"""Writes the STAAD output fixtures staad_v<code>.anl, one per page-header layout.

A plane model with five stations (three section points), one primary load case
(1) and one combination (3), members 1 and 2, supports at joints 1 and 2. The
listings are laid out the way the reader expects a printed listing: each page
starts with a line holding "PAGE" and a header of a fixed number of lines that
depends on the program version; the last header line is blank.
"""

VERSIONS = {
    1: ("REVISION", "21.1W", 8),
    2: ("REVISION", "22.3", 11),
    3: ("REVISION", "3.1", 11),
    4: ("REVISION", "22.0W", 9),
    5: ("VERSION", "2000", 11),
    6: ("VERSION", "2003", 11),
}

END = "          ************** END OF LATEST ANALYSIS RESULT **************"


def banner(word, text):
    return [
        "             ****************************************************",
        "             *                                                  *",
        "             *           STAAD-III                              *",
        "             *           %-8s %-29s*" % (word, text),
        "             *                                                  *",
        "             ****************************************************",
    ]


def page(number, count):
    head = ["\f    TEST FRAME                                  -- PAGE NO. %4d" % number]
    body = ["    TEST FRAME", "", "   MEMBER  LOAD  JT     AXIAL   SHEAR-Y  SHEAR-Z   TORSION     MOM-Y      MOM-Z",
            "   -----------------------------------------------------------------------",
            "   ALL UNITS ARE -- MTON METE", "   (header)", "   (header)", "   (header)",
            "   (header)", "   (header)", "   (header)"]
    return head + body[: count - 1] + [""]


def member_lines():
    out = []
    for m in (1, 2):
        f = 10.0 * m
        out.append("      %d    1    %d   %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f"
                   % (m, m, f + 1, f + 2, f + 3, f + 4, f + 5, f + 6))
        out.append("                %d   %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f"
                   % (m + 1, -(f + 1), -(f + 2), -(f + 3), -(f + 4), -(f + 5), -(f + 6)))
        out.append("           3    %d   %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f"
                   % (m, f + 11, f + 12, f + 13, f + 14, f + 15, f + 16))
        out.append("")
        out.append("                %d   %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f"
                   % (m + 1, -(f + 11), -(f + 12), -(f + 13), -(f + 14), -(f + 15), -(f + 16)))
        out.append("")
    return out


def section_lines():
    out = []
    for m in (1, 2):
        for lc in (1, 3):
            for k, x in enumerate((0.25, 0.5, 0.75)):
                v = 100.0 * m + 10.0 * lc + k
                lead = ("      %d    %d" % (m, lc)) if (lc == 1 and k == 0) else \
                       ("           %d" % lc) if k == 0 else "            "
                out.append("%s   %5.2f  %8.3f %8.3f %8.3f %8.3f"
                           % (lead, x, v + 0.1, v + 0.2, v + 0.3, v + 0.4))
        out.append("")
    return out


def reaction_lines():
    out = []
    for j in (1, 2):
        out.append("     %d    1   %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f"
                   % (j, j + 0.1, j + 0.2, j + 0.3, j + 0.4, j + 0.5, j + 0.6))
        out.append("           3   %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f"
                   % (j + 0.7, j + 0.8, j + 0.9, j + 1.0, j + 1.1, j + 1.2))
        out.append("")
    return out


def write(code):
    word, text, count = VERSIONS[code]
    new = code >= 5
    out = ["\f                                                 PAGE NO.    1", ""]
    out += banner(word, text)
    out += ["", "     1. STAAD PLANE TEST FRAME", "     2. UNIT METER MTON",
            "    24. PRINT MEMBER FORCES"]
    if code == 6:
        out.append("    MEMBER FORCES OF ALL MEMBERS")
    out += page(2, count)
    mem = member_lines()
    out += mem[:6] + page(3, count) + mem[6:]
    out += [END, "", "    25. PRINT MEMBER SECTION FORCES"]
    if code == 6:
        out.append("    SECTION FORCES OF ALL MEMBERS")
    out += page(4, count) + section_lines() + [END, ""]
    if new:
        out += ["    26. PRINT SUPPORT REACTION ALL", "    SUPPORT REACTIONS OF ALL JOINTS"]
    else:
        out += ["    26. PRINT SUPPORT REACTIONS"]
    out += page(5, count) + reaction_lines() + [END, "", "    27. FINISH", ""]
    with open("staad_v%d.anl" % code, "w", newline="") as f:
        f.write("\r\n".join(out) + "\r\n")


if __name__ == "__main__":
    for code in VERSIONS:
        write(code)
