-- The model database handed to the drawing transfer: joints, grid lines,
-- frame elements with their first section, and the designed reinforcement of
-- concrete beams and columns. Lengths in mm, areas in mm2. Columns are filled
-- by position: keep their order.

CREATE TABLE Joints (
  Joint INTEGER,  -- joint number in the analysis model
  X REAL,         -- mm
  Y REAL,         -- mm
  Z REAL          -- mm
);

CREATE TABLE GridLines (
  Label TEXT,      -- the line's label
  Coordinate REAL, -- mm
  Axis TEXT        -- "X" or "Y"
);

CREATE TABLE Frames (
  Frame INTEGER,             -- element number
  JointI INTEGER,            -- joint number at end I
  JointJ INTEGER,            -- joint number at end J
  MemberKind INTEGER,        -- 0 no design data, 1 column, 2 beam, 3 truss member, 4 tie beam
  AxisAngle REAL,            -- degrees
  Length REAL,               -- mm
  Shape INTEGER,             -- 0 rectangle, 1 T, 2 I, 3 box, 4 pipe, 5 non-prismatic, 7 angle,
                             -- 8 double angle, 11 channel, 12 double channel, 20 general
  Width REAL,                -- mm; web thickness for T and I
  Depth REAL,                -- mm
  TopFlangeWidth REAL,       -- mm
  TopFlangeThickness REAL,   -- mm
  BottomFlangeWidth REAL,    -- mm
  BottomFlangeThickness REAL,-- mm
  OuterDiameter REAL,        -- mm, pipes
  Concrete TEXT,             -- grade ("150#".."600#") or class ("B3.5".."B60") name; null when none
  MainSteel TEXT,            -- main bar steel group ("AI".."CIV"); null when none
  StirrupSteel TEXT          -- stirrup steel group; null when none
);

CREATE TABLE BeamSteels (
  Frame INTEGER,          -- element number
  Station REAL,           -- station position from end I, mm
  Level REAL,             -- Z of the joint at end I, mm
  BottomSteel REAL,       -- required bottom steel area, mm2
  TopSteel REAL,          -- required top steel area, mm2
  StirrupDiameter REAL,   -- mm
  StirrupSpacing REAL     -- mm
);

CREATE TABLE ColumnSteels (
  Frame INTEGER,          -- element number
  Station REAL,           -- station position from end I, mm
  RightSteel2 REAL,       -- axis-2 design, right face, mm2; total area of round and BS 8110 columns
  LeftSteel2 REAL,        -- axis-2 design, left face, mm2; 0 for a total area
  RightSteel3 REAL,       -- axis-3 design, right face, mm2; 0 for a total area
  LeftSteel3 REAL,        -- axis-3 design, left face, mm2; 0 for a total area
  Arrangement INTEGER,    -- 1 symmetric, 2 asymmetric reinforcement
  TieDiameter REAL,       -- mm
  TieSpacing REAL         -- mm
);
