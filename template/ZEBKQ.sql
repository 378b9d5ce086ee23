-- The result database: combined and long-term internal forces of the bars
-- and combined support reactions. Forces in T and moments in T.m, as in the
-- design tables below, whatever the model's units; positions and coordinates
-- in the model's length unit. Columns are filled by position: keep their order.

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

-- Design results of the members. Labels: the element number on the first
-- row of an element ("*" in front of a failing station); areas in cm2,
-- ratios as fractions, spacings, diameters and section sizes in mm,
-- moments in T.m, forces in T, positions in the model's length unit.

CREATE TABLE "Dam BTCT" (
  Frame TEXT,        -- element label
  Station REAL,      -- station position from end I
  AsBottom REAL,     -- bottom steel area
  RatioBottom REAL,
  AsTop REAL,        -- top steel area
  RatioTop REAL,
  StirrupSpacing REAL,
  StirrupDiameter REAL,
  MPositive REAL,    -- M+; 0 when no moment sags the station
  MNegative REAL,    -- M-; 0 when no moment hogs it
  Shear REAL,
  Section TEXT,      -- "CN,b,h", " T,...", " I,...", "Hp,..."
  Concrete TEXT,     -- grade or class name
  MainSteel TEXT,    -- longitudinal-bar group
  StirrupSteel TEXT, -- stirrup group
  AsLimit REAL,      -- limiting bottom steel area
  AlphaM REAL
);

CREATE TABLE "Cot BTCT phuong 2" (
  Frame TEXT,        -- element label
  Station REAL,
  AsRight REAL,      -- right face, or the total steel area
  RatioRight REAL,   -- right face, or the total ratio
  AsLeft REAL,       -- left face, or 0
  RatioLeft REAL,    -- left face, or 0
  TieSpacing REAL,
  TieDiameter REAL,
  M REAL,            -- design moment of the direction
  N REAL,            -- design axial force of the direction
  Q REAL,            -- design shear
  Section TEXT,      -- "CN,b,h" or "TR,d"
  Arrangement TEXT,  -- "DX2", "KDX2" or "ChVi"
  Concrete TEXT,
  MainSteel TEXT,
  StirrupSteel TEXT,
  Slenderness REAL,  -- effective length over radius of gyration
  Eta REAL           -- eccentricity amplification factor
);

CREATE TABLE "Cot BTCT phuong 3" (
  Frame TEXT,
  Station REAL,
  AsRight REAL,
  RatioRight REAL,
  AsLeft REAL,
  RatioLeft REAL,
  TieSpacing REAL,
  TieDiameter REAL,
  M REAL,
  N REAL,
  Q REAL,
  Section TEXT,
  Arrangement TEXT,  -- "DX 3", "KDX 3" or "ChVi"
  Concrete TEXT,
  MainSteel TEXT,
  StirrupSteel TEXT,
  Slenderness REAL,
  Eta REAL
);

-- Steel checks: stresses in kG/cm2, ratios to the strengths R and Rc (null
-- where a strength is 0), "Dat" or "KoD" for each check.

CREATE TABLE "Dam Thep" (
  Frame TEXT,        -- element label, "*" in front of a failing station
  Station REAL,
  Sigma REAL,        -- largest normal stress
  Tau REAL,          -- largest shear stress
  SigmaOverR REAL,
  TauOverRc REAL,
  Strength TEXT,
  OverallStability TEXT,
  WebStability TEXT,
  FlangeStability TEXT,
  M33 REAL,          -- T.m, combination of the largest normal stress
  Q22 REAL,          -- T, combination of the largest shear stress
  Section TEXT,      -- sizes in mm
  PhiE REAL,
  Phi REAL
);

CREATE TABLE "Cot Thep" (
  Frame TEXT,
  Station REAL,
  Sigma REAL,
  Tau REAL,
  SigmaOverR REAL,
  TauOverRc REAL,
  Strength TEXT,
  OverallStability TEXT,
  WebStability TEXT,
  FlangeStability TEXT,
  M33 REAL,
  Q22 REAL,
  Section TEXT,
  PhiE REAL,
  Phi REAL
);

CREATE TABLE "Dan Thep" (
  Frame TEXT,        -- element label, "*" in front of a failing station
  Station REAL,
  Section TEXT,      -- sizes in mm
  Sigma REAL,        -- largest normal stress
  GrossArea REAL,    -- cm2
  NetArea REAL,      -- gross area less the holes, cm2
  Slenderness REAL,  -- largest slenderness
  SigmaOverR REAL,
  Strength TEXT,
  SlendernessCheck TEXT,
  N REAL,            -- T, combination of the largest normal stress
  Phi REAL
);

-- Shell design results: slabs two rows per corner (direction 1, then 2),
-- areas in cm2 per metre; walls a row for the foot and one for the top.
-- Spacings in mm of the bar diameter's bars, at most 200; null without a
-- bar diameter.

CREATE TABLE "San BTCT" (
  Shell TEXT,        -- shell number on its first row
  Joint TEXT,        -- corner joint on the direction-1 rows
  AsBottom REAL,
  RatioBottom REAL,
  DiameterBottom REAL,
  SpacingBottom REAL,
  AsTop REAL,
  RatioTop REAL,
  DiameterTop REAL,
  SpacingTop REAL,
  MBottom REAL,      -- T.m per metre
  MTop REAL,
  Thickness REAL,    -- mm
  Direction TEXT,    -- "1" or "2"
  Concrete TEXT,
  MainSteel TEXT,
  AsLimit REAL,      -- limiting bottom area of the corner
  AlphaM REAL
);

CREATE TABLE "Vach BTCT" (
  Wall TEXT,         -- shell number
  Edge TEXT,         -- "Chan" (foot) or "Đinh" (top)
  Area REAL,         -- cm2
  Ratio REAL,
  Diameter REAL,
  Spacing REAL,      -- mm, of the bars on each face (half the area a face)
  P22 REAL,          -- T
  Me REAL,           -- T.m
  M22 REAL,          -- T.m
  Thickness REAL,    -- mm
  Concrete TEXT,
  MainSteel TEXT
);
