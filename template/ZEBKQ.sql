-- The result database: combined and long-term internal forces of the bars
-- and combined support reactions. Positions, coordinates, forces and moments
-- in the model's own units. Columns are filled by position: keep their order.

CREATE TABLE "Thanh NL to hop" (
  Frame TEXT,    -- element number on the element's first row, otherwise null
  Station REAL,  -- station position from end I
  Q22 REAL,      -- largest (MAX row) or smallest (MIN row) shear Q22
  M33 REAL,      -- moment M33
  N REAL,        -- axial force
  Q33 REAL,      -- shear Q33; 0 in plane and truss models
  M22 REAL,      -- moment M22; 0 in plane and truss models
  M11 REAL,      -- torsion M11; 0 in plane and truss models
  Kind TEXT      -- "MAX" or "MIN"
);

CREATE TABLE "Thanh NL dai han" (
  Frame TEXT,    -- element number on the element's first row, otherwise null
  Station REAL,  -- station position from end I
  Q22 REAL,      -- long-term forces at the station
  M33 REAL,
  N REAL,
  Q33 REAL,      -- 0 in plane and truss models
  M22 REAL,      -- 0 in plane and truss models
  M11 REAL       -- 0 in plane and truss models
);

CREATE TABLE "Nut PL to hop" (
  Joint INTEGER, -- joint number on the MAX row, null on the MIN row
  X REAL,        -- joint coordinates
  Y REAL,
  Z REAL,
  FX REAL,       -- largest (MAX row) or smallest (MIN row) reaction components
  FY REAL,
  FZ REAL,
  MX REAL,
  MY REAL,
  MZ REAL,
  Kind TEXT      -- "MAX" or "MIN"
);
