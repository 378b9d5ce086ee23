-- The soil and pile data of a project: its boreholes with their soil layers
-- and its pile types, in the units the soil and pile dialogs use (the
-- model's), which table DonVi records. Columns are read and written by
-- position: keep their order.

CREATE TABLE DonVi (
  ChieuDai TEXT,   -- length unit of every length: "m", "cm", "mm" or "in"
  Luc TEXT         -- force unit of every force: "T", "kG", "g", "kN", "N" or "kip"
);

CREATE TABLE MuiKhoanCL (
  MuiKhoan TEXT,   -- borehole name, repeated on every layer of the borehole
  TenDat TEXT,     -- soil kind: "á cát" .. "Than bùn" (cohesive), "Tảng lăn" .. "Cát bụi" (granular)
  DayLop REAL,     -- layer thickness, length unit
  TrangThai TEXT,  -- granular: "Chặt", "Chặt vừa" or "Rời"; cohesive: one blank
  DoSet REAL,      -- cohesive: consistency (liquidity index); granular: 0
  Gamma REAL,      -- unit weight, force / length3
  Phi REAL,        -- angle of internal friction, degrees
  C REAL,          -- cohesion, force / length2
  E0 REAL,         -- deformation modulus, force / length2
  N30 REAL,        -- SPT blow count
  qc REAL,         -- cone resistance, kG/cm2
  Muy REAL,        -- lateral expansion coefficient
  X REAL,          -- borehole plan X, length unit
  Y REAL,          -- borehole plan Y, length unit
  MNN REAL         -- borehole ground-water level, length unit
);

CREATE TABLE Coc (
  Ten TEXT,        -- pile type name
  TietDien TEXT,   -- section shape: "Vuông" or "Tròn"
  KichThuoc REAL,  -- side of a square or diameter of a round pile, length unit
  ChieuDai REAL,   -- length, length unit
  SoThanh INTEGER, -- number of bars
  DuongKinh REAL,  -- bar diameter, mm
  ThiCong TEXT,    -- installation: "Đóng", "ép" or "Nhồi"
  Mac TEXT,        -- concrete grade name ("150#" .. "600#")
  NhomThep TEXT,   -- bar steel group name ("AI" .. "CIV")
  PhuongPhap TEXT, -- capacity method: "Nhỏ nhất", "Quy phạm", "CPT", "SPT" or "Nhập"
  SucChiuNen REAL, -- compressive capacity, force unit
  SucChiuNho REAL  -- uplift capacity, force unit
);
