#!/usr/bin/env python3
"""Writes the example building NHA3TANG beside this script and analyses it.

A three-storey building, two bays each way (6 m in X, 5 m in Y, storeys of
3.6 m): concrete columns and beams on the first two storeys with floor slabs
(each panel meshed 12 x 12 shells, the floor beams split at the mesh joints:
MESH says why so fine), concrete columns up to the roof, where steel
I-section rafters span along Y between concrete ties along X.
Units: tonnes and metres.

Writes NHA3TANG.S2K (the SAP2000 7.42 text model), NHA3TANG.ths (the project
file: model information, load-case types and the concrete design data),
NHA3TANG_coly.sqlite (two boreholes and two pile types, made from the
schema in template/) and, with the engine library built, NHA3TANG.out (the
analysis by libsolverhost.so's AnlSapFile).

    examples/space-building/make_example.py [build-folder]
    examples/space-building/make_example.py --convergence [build-folder]

The second form writes nothing here: it analyses the building at meshes
from 2 x 2 to 16 x 16 in a temporary folder and prints how one beam's
moments converge.
"""
import ctypes
import os
import sqlite3
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
NAME = "NHA3TANG"
BAYS_X = [6.0, 6.0]
BAYS_Y = [5.0, 5.0]
ZS = [0.0, 3.6, 7.2, 10.8]
CONCRETE_LEVELS = 2  # floors with slabs; the roof has none

# Slab shells along each side of a panel. The floor beams share the slab's
# joints, so the slab and the beams split the floor load between them as
# the mesh lets them: a coarse mesh leaves the slab too stiff along the
# beams and the beams with too little of the load. The dead-load moment M3
# of the first-floor beam on the inner line Y = 5 from X = 0 to 6 (T.m; at
# the corner column, the largest sagging, at the middle column), printed by
# `make_example.py --convergence`:
#
#     mesh      corner     span   middle
#      2 x 2      1.08     1.57    -0.85   sagging at a support: no use
#      4 x 4     -0.61     3.48    -3.75
#      6 x 6     -1.67     3.70    -5.14
#      8 x 8     -2.17     3.74    -5.76
#     10 x 10    -2.42     3.77    -6.07
#     12 x 12    -2.56     3.80    -6.24
#     16 x 16    -2.69     3.81    -6.40
#     limit      -2.87     3.83    -6.61
#
# The error falls as the square of the shell size (the 10 and 12 rows lie
# on that curve through 8 and 16), which gives the limit. At 12 x 12 the
# span moment is within 1 % of it and the larger support moment within
# 6 %; the corner one, the smallest, is 0.3 T.m short. A 16 x 16 mesh
# would halve that for an output twice the size (24 MB against 13 MB).
# By hand: the beam carries its own weight (0.5 x 0.22 x 2.5 = 0.275 T/m)
# and, from the two 6 x 5 m panels beside it at 0.12 x 2.5 + 0.15 =
# 0.45 T/m2, a trapezoid 2 x 2.5 m high at most: a free moment of
#     0.275 x 6^2 / 8 + 0.45 x 5 x (3 x 6^2 - 4 x 2.5^2) / 24 = 9.0 T.m,
# against the limit's 3.83 + (2.87 + 6.61) / 2 = 8.6 T.m (the slab also
# carries some of its load to the columns itself).
MESH = 12


def lines(bays, n):
    """Coordinates of the mesh lines along one axis, n divisions a bay."""
    out = [0.0]
    start = 0.0
    for b in bays:
        out += [round(start + b * k / n, 6) for k in range(1, n + 1)]
        start += b
    return out


class Mesh:
    """The plan grid of the floors at n shells a panel side."""

    def __init__(self, n):
        self.n = n
        self.xs = lines(BAYS_X, n)
        self.ys = lines(BAYS_Y, n)
        # A joint's number keeps two digits for its line along each axis.
        assert len(self.xs) < 100 and len(self.ys) < 100, "too fine a mesh for the joint numbers"
        self.grid_x = list(range(0, len(self.xs), n))  # mesh lines that carry columns
        self.grid_y = list(range(0, len(self.ys), n))

    def at(self, number):
        """Coordinates of a joint from its number."""
        return self.xs[number % 100 - 1], self.ys[(number // 100) % 100], ZS[number // 10000]

    def length(self, a, b):
        """Length of the element between joints a and b."""
        (xa, ya, za), (xb, yb, zb) = self.at(a), self.at(b)
        return ((xa - xb) ** 2 + (ya - yb) ** 2 + (za - zb) ** 2) ** 0.5


def joint(ix, iy, k):
    """Joint number at mesh line ix (X), iy (Y), level k: 10000 k + 100 iy + ix + 1."""
    return 10000 * k + 100 * iy + ix + 1


def floor(k):
    return 1 <= k <= CONCRETE_LEVELS


def model_text(mesh):
    out = []
    add = out.append
    add("SYSTEM")
    add("DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON  PAGE=SECTIONS")
    add("")
    add("JOINT")
    for k, z in enumerate(ZS):
        for iy, y in enumerate(mesh.ys):
            for ix, x in enumerate(mesh.xs):
                # The floors carry the whole slab mesh; the base and the
                # roof only the column lines.
                if not floor(k) and (ix not in mesh.grid_x or iy not in mesh.grid_y):
                    continue
                add(f" {joint(ix, iy, k)}  X={x:g}  Y={y:g}  Z={z:g}")
    add("")
    add("RESTRAINT")
    for iy in mesh.grid_y:
        for ix in mesh.grid_x:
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
        for iy in mesh.grid_y:
            for ix in mesh.grid_x:
                n += 1
                frames.append((n, joint(ix, iy, k - 1), joint(ix, iy, k), sec, "column", False))
    for k in range(1, len(ZS)):
        # The roof: steel rafters along Y, concrete ties along X, so that
        # the frames along X stay concrete for the frame drawing.
        sec = "D22X50"
        step = 1 if floor(k) else mesh.n  # floor beams meet the slab mesh
        for iy in mesh.grid_y:
            for ix in range(0, len(mesh.xs) - 1, step):
                n += 1
                frames.append((n, joint(ix, iy, k), joint(ix + step, iy, k), sec, "beamx",
                               floor(k) and iy in (mesh.grid_y[0], mesh.grid_y[-1])))
        sec = "D22X50" if floor(k) else "I300"
        for ix in mesh.grid_x:
            for iy in range(0, len(mesh.ys) - 1, step):
                n += 1
                frames.append((n, joint(ix, iy, k), joint(ix, iy + step, k), sec, "beamy",
                               floor(k) and ix in (mesh.grid_x[0], mesh.grid_x[-1])))
    add("FRAME")
    for number, a, b, sec, kind, _ in frames:
        add(f" {number}  J={a},{b}  SEC={sec}  NSEG={2 if mesh.length(a, b) < 3.5 else 4}  ANG=0")
    add("")
    shells = []
    s = 0
    for k in range(1, CONCRETE_LEVELS + 1):
        for iy in range(len(mesh.ys) - 1):
            for ix in range(len(mesh.xs) - 1):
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
        for iy in mesh.grid_y:
            f = 0.6 if iy == mesh.grid_y[1] else 0.3
            add(f"      ADD={joint(mesh.grid_x[0], iy, k)}  UX={f:g}")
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
    # Load cases in the model's order: dead, live, wind X+. The factors of
    # the main and the secondary basic combination (then the special ones):
    # the load factors 1.1 and 1.2, and in the secondary combination, where
    # several temporary loads act together, 0.9 of theirs (1.08).
    add("TOHOP 1")
    add("KTH=1  TAOGION=0")
    add("    1=TT   HSTH=1.10,1.10,1.10,1.10")
    add("    2=HT1  HSTH=1.20,1.08,1.20,1.08")
    add("    3=GX1  HSTH=1.20,1.08,1.20,1.08")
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
    # The numbers below are metres and tonnes, as the model's SYSTEM line.
    db.execute("INSERT INTO DonVi VALUES (?,?)", ("m", "T"))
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


def engine(build):
    """AnlSapFile of the engine library in the build folder, or None."""
    for lib in (os.path.join(build, "bin", "libsolverhost.so"), os.path.join(build, "lib", "libsolverhost.so")):
        if os.path.exists(lib):
            library = ctypes.CDLL(lib)
            library.AnlSapFile.argtypes = [ctypes.c_char_p]
            library.AnlSapFile.restype = ctypes.c_bool
            return library.AnlSapFile
    print("libsolverhost.so not found under " + build + ": build first (scripts/build)", file=sys.stderr)
    return None


def frame_moments(output, case):
    """M3 at each station of each frame element in the engine's output, for
    one load case: {element: [(station, M3), ...]}."""
    moments = {}
    element = None
    in_frames = in_case = False
    with open(output, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if line.startswith(" F R A M E   E L E M E N T"):
                in_frames = True
            elif in_frames and words[:1] == ["ELEM"]:
                if "SHELL" in words:
                    break
                element = int(words[1])
                moments[element] = []
            elif in_frames and words[:2] == ["LOAD", "CASE"] and len(words) == 3:
                in_case = words[2] == case
            elif in_frames and in_case and element is not None and len(words) == 7:
                moments[element].append((float(words[0]), float(words[6])))
    return moments


def inner_beam(mesh, frames):
    """The pieces of the first-floor beam on the inner line Y = 5 from X = 0
    to 6, in order from X = 0."""
    iy = mesh.grid_y[1]
    wanted = {joint(ix, iy, 1): ix for ix in range(0, mesh.n)}
    pieces = [(wanted[a], number) for number, a, b, sec, kind, _ in frames
              if kind == "beamx" and a in wanted and b == a + 1]
    return [number for _, number in sorted(pieces)]


def beam_moments(mesh, frames, output):
    """Dead-load M3 of the inner beam: (at the corner column, the largest
    sagging, at the middle column), T.m."""
    moments = frame_moments(output, "TINHTAI")
    along = [m for number in inner_beam(mesh, frames) for _, m in moments[number]]
    return along[0], max(along), along[-1]


def convergence(build):
    """Analyses the building at several meshes and prints the inner beam's
    dead-load moments at each, and their limit as the shells become small."""
    analyse = engine(build)
    if analyse is None:
        return 1
    print("mesh      corner     span   middle   (dead-load M3 of the first-floor beam Y = 5, X = 0 to 6, T.m)")
    found = {}
    with tempfile.TemporaryDirectory() as folder:
        for n in (2, 4, 6, 8, 10, 12, 16):
            mesh = Mesh(n)
            text, frames, _ = model_text(mesh)
            model = os.path.join(folder, f"M{n}.S2K")
            with open(model, "w", encoding="utf-8", newline="") as f:
                f.write(text)
            if not analyse(model.encode()):
                print(f"the analysis at {n} x {n} failed", file=sys.stderr)
                return 1
            found[n] = beam_moments(mesh, frames, os.path.join(folder, f"M{n}.out"))
            print(f"{n:2d} x {n:<2d}  " + " ".join(f"{m:8.2f}" for m in found[n]), flush=True)
    # The error falls as the square of the shell size (the 10 x 10 and
    # 12 x 12 rows lie on that curve through 8 x 8 and 16 x 16), so the
    # limit is M16 + (M16 - M8) / 3.
    limit = [b + (b - a) / 3 for a, b in zip(found[8], found[16])]
    print("limit   " + " ".join(f"{m:8.2f}" for m in limit))
    print(f"{MESH} x {MESH} is off the limit by " +
          ", ".join(f"{abs(m / l - 1):.0%}" for m, l in zip(found[MESH], limit)))
    return 0


def main():
    args = sys.argv[1:]
    if args[:1] == ["--convergence"]:
        return convergence(args[1] if len(args) > 1 else os.path.join(ROOT, "build"))
    build = args[0] if args else os.path.join(ROOT, "build")
    mesh = Mesh(MESH)
    text, frames, shells = model_text(mesh)
    model = os.path.join(HERE, NAME + ".S2K")
    with open(model, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    with open(os.path.join(HERE, NAME + ".ths"), "w", encoding="utf-8", newline="") as f:
        f.write(project_text(frames, shells))
    write_soil_database(os.path.join(HERE, NAME + "_coly.sqlite"))
    analyse = engine(build)
    if analyse is None or not analyse(model.encode()):
        print("the analysis failed: see " + os.path.join(HERE, NAME + ".log"), file=sys.stderr)
        return 1
    corner, span, middle = beam_moments(mesh, frames, os.path.join(HERE, NAME + ".out"))
    print(f"{MESH} x {MESH} shells a panel: the inner beam's dead-load M3 {corner:.2f}, {span:.2f}, {middle:.2f} T.m")
    return 0


if __name__ == "__main__":
    sys.exit(main())
