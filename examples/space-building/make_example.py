#!/usr/bin/env python3
"""Writes the example building NHA3TANG beside this script and analyses it.

A three-storey building, two bays each way (6 m in X, 5 m in Y, storeys of
3.6 m): concrete columns and beams on the first two storeys with floor slabs
(each panel meshed 2 x 2 shells, the floor beams split at the mesh joints),
concrete columns up to the roof, where steel I-section rafters span along Y
between concrete ties along X.
Units: tonnes and metres.

Writes NHA3TANG.S2K (the SAP2000 7.42 text model), NHA3TANG.ths (the project
file: model information, load-case types and the concrete design data),
NHA3TANG_coly.sqlite (two boreholes and two pile types, made from the
schema in template/) and, with the engine library built, NHA3TANG.out (the
analysis by libsolverhost.so's AnlSapFile).

    examples/space-building/make_example.py [build-folder]
"""
import ctypes
import os
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
NAME = "NHA3TANG"
BAYS_X = [6.0, 6.0]
BAYS_Y = [5.0, 5.0]
ZS = [0.0, 3.6, 7.2, 10.8]
CONCRETE_LEVELS = 2  # floors with slabs; the roof has none
MESH = 2             # slab shells along each side of a panel


def lines(bays, n):
    """Coordinates of the mesh lines along one axis, n divisions a bay."""
    out = [0.0]
    start = 0.0
    for b in bays:
        out += [round(start + b * k / n, 6) for k in range(1, n + 1)]
        start += b
    return out


XS = lines(BAYS_X, MESH)  # 0, 3, 6, 9, 12
YS = lines(BAYS_Y, MESH)  # 0, 2.5, 5, 7.5, 10
GRID_X = list(range(0, len(XS), MESH))  # mesh lines that carry columns
GRID_Y = list(range(0, len(YS), MESH))


def joint(ix, iy, k):
    """Joint number at mesh line ix (X), iy (Y), level k: 10000 k + 100 iy + ix + 1."""
    return 10000 * k + 100 * iy + ix + 1


def floor(k):
    return 1 <= k <= CONCRETE_LEVELS


def step_of(a, b):
    """Length of the element between joints a and b on the plan grid."""
    def at(n):
        return XS[n % 100 - 1], YS[(n // 100) % 100], ZS[n // 10000]
    (xa, ya, za), (xb, yb, zb) = at(a), at(b)
    return ((xa - xb) ** 2 + (ya - yb) ** 2 + (za - zb) ** 2) ** 0.5


def model_text():
    out = []
    add = out.append
    add("SYSTEM")
    add("DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON  PAGE=SECTIONS")
    add("")
    add("JOINT")
    for k, z in enumerate(ZS):
        for iy, y in enumerate(YS):
            for ix, x in enumerate(XS):
                # The floors carry the whole slab mesh; the base and the
                # roof only the column lines.
                if not floor(k) and (ix not in GRID_X or iy not in GRID_Y):
                    continue
                add(f" {joint(ix, iy, k)}  X={x:g}  Y={y:g}  Z={z:g}")
    add("")
    add("RESTRAINT")
    for iy in GRID_Y:
        for ix in GRID_X:
            add(f"  ADD={joint(ix, iy, 0)}  DOF=U1,U2,U3,R1,R2,R3")
    add("")
    add("MATERIAL")
    add("  NAME=CONC  IDES=C  M=0.2548  W=2.5")
    add("    T=0  E=2.65E+06  U=0.2  A=0.00001")
    add("  NAME=STEEL  IDES=S  M=0.7987  W=7.85")
    add("    T=0  E=2.1E+07  U=0.3  A=0.0000117")
    add("")
    add("FRAME SECTION")
    add("  NAME=C30X30  MAT=CONC  SH=R  T=0.3,0.3")
    add("  NAME=D22X50  MAT=CONC  SH=R  T=0.5,0.22")
    add("  NAME=I300  MAT=STEEL  SH=I  T=0.3,0.15,0.012,0.008,0.15,0.012")
    add("")
    add("SHELL SECTION")
    add("  NAME=SAN12  MAT=CONC  TYPE=SHELL  TH=0.12")
    add("")
    frames = []  # (number, joint i, joint j, section, kind, outer)
    n = 0
    for k in range(1, len(ZS)):
        sec = "C30X30"
        for iy in GRID_Y:
            for ix in GRID_X:
                n += 1
                frames.append((n, joint(ix, iy, k - 1), joint(ix, iy, k), sec, "column", False))
    for k in range(1, len(ZS)):
        # The roof: steel rafters along Y, concrete ties along X, so that
        # the frames along X stay concrete for the frame drawing.
        sec = "D22X50"
        step = 1 if floor(k) else MESH  # floor beams meet the slab mesh
        for iy in GRID_Y:
            for ix in range(0, len(XS) - 1, step):
                n += 1
                frames.append((n, joint(ix, iy, k), joint(ix + step, iy, k), sec, "beamx",
                               floor(k) and iy in (GRID_Y[0], GRID_Y[-1])))
        sec = "D22X50" if floor(k) else "I300"
        for ix in GRID_X:
            for iy in range(0, len(YS) - 1, step):
                n += 1
                frames.append((n, joint(ix, iy, k), joint(ix, iy + step, k), sec, "beamy",
                               floor(k) and ix in (GRID_X[0], GRID_X[-1])))
    add("FRAME")
    for number, a, b, sec, kind, _ in frames:
        add(f" {number}  J={a},{b}  SEC={sec}  NSEG={2 if step_of(a, b) < 3.5 else 4}  ANG=0")
    add("")
    shells = []
    s = 0
    for k in range(1, CONCRETE_LEVELS + 1):
        for iy in range(len(YS) - 1):
            for ix in range(len(XS) - 1):
                s += 1
                shells.append((s, joint(ix, iy, k), joint(ix + 1, iy, k), joint(ix, iy + 1, k),
                               joint(ix + 1, iy + 1, k)))
    add("SHELL")
    for number, a, b, c, d in shells:
        add(f" {number}  J={a},{b},{c},{d}  SEC=SAN12")
    add("")
    add("LOAD")
    # Dead load: self weight, finishes 0.15 T/m2 on the slabs, walls 0.5 T/m
    # on the outer floor beams; the roof sheeting 0.1 T/m on the rafters.
    add("  NAME=TINHTAI  SW=1  CSYS=0")
    add("    TYPE=UNIFORM  ELEM=SHELL")
    for number, *_ in shells:
        add(f"      ADD={number}  UZ=-0.15")
    add("    TYPE=DISTRIBUTED SPAN")
    for number, a, b, sec, kind, outer in frames:
        if sec == "D22X50" and outer:
            add(f"      ADD={number}  RD=0,1  UZ=-0.5,-0.5")
        elif sec == "I300":
            add(f"      ADD={number}  RD=0,1  UZ=-0.1,-0.1")
    # Live load: 0.2 T/m2 on the floors, 0.03 T/m on the rafters.
    add("  NAME=HOATTAI  SW=0  CSYS=0")
    add("    TYPE=UNIFORM  ELEM=SHELL")
    for number, *_ in shells:
        add(f"      ADD={number}  UZ=-0.2")
    add("    TYPE=DISTRIBUTED SPAN")
    for number, a, b, sec, kind, outer in frames:
        if sec == "I300":
            add(f"      ADD={number}  RD=0,1  UZ=-0.03,-0.03")
    # Wind in +X: storey forces at the windward column joints.
    add("  NAME=GIOX  SW=0  CSYS=0")
    add("    TYPE=FORCE")
    for k in range(1, len(ZS)):
        for iy in GRID_Y:
            f = 0.6 if iy == GRID_Y[1] else 0.3
            add(f"      ADD={joint(GRID_X[0], iy, k)}  UX={f:g}")
    add("")
    add("OUTPUT")
    for case in ("TINHTAI", "HOATTAI", "GIOX"):
        add(f"  ELEM=FRAME  TYPE=FORCE  LOAD={case}")
    for case in ("TINHTAI", "HOATTAI", "GIOX"):
        add(f"  ELEM=SHELL  TYPE=FORCE  LOAD={case}")
    for case in ("TINHTAI", "HOATTAI", "GIOX"):
        add(f"  ELEM=JOINT  TYPE=REAC  LOAD={case}")
    add("END")
    return "\r\n".join(out) + "\r\n", frames, shells


def number_lists(numbers):
    """Member lists of at most 40 characters, as the project file keeps them."""
    lines, line = [], ""
    for n in numbers:
        piece = str(n) if not line else "," + str(n)
        if len(line) + len(piece) > 40:
            lines.append(line)
            line = str(n)
        else:
            line += piece
    if line:
        lines.append(line)
    return lines


def project_text(frames, shells):
    out = []
    add = out.append
    add("THONGTIN")
    add("BAITOAN=KHONGGIAN CHUONGTRINH=SAP2000    DONVI=T,M")
    add("TENCT=Nhà làm việc 3 tầng (ví dụ)")
    add("TENCQ=")
    add("TENCB=")
    add("")
    # Load cases in the model's order: dead, live, wind X+.
    add("TOHOP 1")
    add("KTH=1  TAOGION=0")
    add("    1=TT   HSTH=1.10,1.10,1.10,1.10")
    add("    2=HT1  HSTH=1.20,1.20,1.20,1.20")
    add("    3=GX1  HSTH=1.20,1.20,1.20,1.20")
    add("THIETKE 1")
    add("TKDAMBTCT TCVN5574-91")
    beams = [f[0] for f in frames if f[3] == "D22X50"]
    for line in number_lists(beams):
        add(line + " BT=250,1 CTDOC=AII,14,25 CTDAI=AI,2,6 A=0.04,0.04 MUY=0.05")
    add("TKCOTBTCT TCVN5574-91")
    columns = [f[0] for f in frames if f[3] == "C30X30"]
    for line in number_lists(columns):
        add(line + " BT=250,1 CTDOC=AII,14,25 CTDAI=AI,2,6 A=0.04,0.04 MUY=0.1 KDT=DX LK=N-K LDGH=400,120")
    add("TKSANBTCT TCVN5574-91")
    for line in number_lists([s[0] for s in shells]):
        add(line + " BT=250,1 CTDOC=AI,8,0,10,0 CTDAI=AI,2,6 A=0.02,0.02 MUY=0.05")
    add("KETTHUC")
    return "\r\n".join(out) + "\r\n"


def write_soil_database(path):
    if os.path.exists(path):
        os.remove(path)
    with open(os.path.join(ROOT, "template", "zebslcl.sql"), encoding="utf-8") as f:
        schema = f.read()
    db = sqlite3.connect(path)
    db.executescript(schema)
    # Two boreholes at opposite corners: fill, soft clay, sandy clay, then
    # medium-dense sand in which the piles end.
    layers = [
        # kind, thickness, state, liquidity, gamma, phi, c, E0, N30, qc, muy
        ("Đất đắp", 1.2, " ", 0.0, 1.7, 8.0, 0.5, 300.0, 2.0, 30.0, 0.35),
        ("Sét", 4.5, " ", 0.65, 1.82, 9.5, 1.8, 600.0, 6.0, 80.0, 0.35),
        ("á sét", 5.0, " ", 0.35, 1.9, 16.0, 2.2, 1200.0, 12.0, 200.0, 0.3),
        ("Cát vừa", 12.0, "Chặt vừa", 0.0, 1.95, 32.0, 0.1, 2500.0, 25.0, 900.0, 0.25),
    ]
    for hole, x, y, water in (("HK1", -1.0, -1.0, 1.5), ("HK2", 13.0, 11.0, 1.8)):
        for kind, h, state, il, g, phi, c, e0, n30, qc, muy in layers:
            db.execute("INSERT INTO MuiKhoanCL VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       (hole, kind, h, state, il, g, phi, c, e0, n30, qc, muy, x, y, water))
    db.execute("INSERT INTO Coc VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
               ("C30", "Vuông", 0.3, 18.0, 4, 16.0, "ép", "300#", "AII", "Quy phạm", 0.0, 0.0))
    db.execute("INSERT INTO Coc VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
               ("C35", "Vuông", 0.35, 20.0, 4, 18.0, "ép", "300#", "AII", "Nhập", 60.0, 15.0))
    db.commit()
    db.close()


def analyse(build, model):
    for lib in (os.path.join(build, "bin", "libsolverhost.so"), os.path.join(build, "lib", "libsolverhost.so")):
        if os.path.exists(lib):
            engine = ctypes.CDLL(lib)
            engine.AnlSapFile.argtypes = [ctypes.c_char_p]
            engine.AnlSapFile.restype = ctypes.c_bool
            return engine.AnlSapFile(model.encode())
    print("libsolverhost.so not found under " + build + ": build first (scripts/build)", file=sys.stderr)
    return False


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    text, frames, shells = model_text()
    model = os.path.join(HERE, NAME + ".S2K")
    with open(model, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    with open(os.path.join(HERE, NAME + ".ths"), "w", encoding="utf-8", newline="") as f:
        f.write(project_text(frames, shells))
    write_soil_database(os.path.join(HERE, NAME + "_coly.sqlite"))
    if not analyse(build, model):
        print("the analysis failed: see " + os.path.join(HERE, NAME + ".log"), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
