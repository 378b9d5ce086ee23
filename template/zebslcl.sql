-- The soil and pile data of a project: its boreholes with their soil layers
-- and its pile types, in the units the soil and pile dialogs use. Columns
-- are read and written by position: keep their order.

CREATE TABLE MuiKhoanCL (
  MuiKhoan TEXT,   -- borehole name, repeated on every layer of the borehole
  TenDat TEXT,     -- soil kind: "á cát" .. "Than bùn" (cohesive), "Tảng lăn" .. "Cát bụi" (granular)
  DayLop REAL,     -- layer thickness, m
  TrangThai TEXT,  -- granular: "Chặt", "Chặt vừa" or "Rời"; cohesive: one blank
  DoSet REAL,      -- cohesive: consistency (liquidity index); granular: 0
  Gamma REAL,      -- unit weight, in the soil dialog's unit
  Phi REAL,        -- angle of internal friction, degrees
  C REAL,          -- cohesion, in the soil dialog's unit
  E0 REAL,         -- deformation modulus, in the soil dialog's unit
  N30 REAL,        -- SPT blow count
  qc REAL,         -- cone resistance, in the soil dialog's unit
  Muy REAL,        -- lateral expansion coefficient
  X REAL,          -- borehole plan X, m
  Y REAL,          -- borehole plan Y, m
  MNN REAL         -- borehole ground-water level, m
);

CREATE TABLE Coc (
  Ten TEXT,        -- pile type name
  TietDien TEXT,   -- section shape: "Vuông" or "Tròn"
  KichThuoc REAL,  -- side of a square or diameter of a round pile, m
  ChieuDai REAL,   -- length, m
  SoThanh INTEGER, -- number of bars
  DuongKinh REAL,  -- bar diameter, mm
  ThiCong TEXT,    -- installation: "Đóng", "ép" or "Nhồi"
  Mac TEXT,        -- concrete grade name ("150#" .. "600#")
  NhomThep TEXT,   -- bar steel group name ("AI" .. "CIV")
  PhuongPhap TEXT, -- capacity method: "Nhỏ nhất", "Quy phạm", "CPT", "SPT" or "Nhập"
  SucChiuNen REAL, -- compressive capacity, in the pile dialog's force unit
  SucChiuNho REAL  -- uplift capacity, in the pile dialog's force unit
);
