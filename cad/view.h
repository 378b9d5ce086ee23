#pragma once

// The camera of a drawing view: a parallel projection onto the screen, the
// named views, zoom (window, extents, previous, scale), pan and orbit, and
// picking by point and by window. Screen coordinates are pixels with y down,
// as windows use them. No Qt here, so the view's rules are tested headless.

#include <string>
#include <vector>

#include "cad/document.h"
#include "cad/scene.h"

namespace zeb {

struct CadScreenPoint {
  double x = 0;
  double y = 0;
};

struct CadScreenRect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // any two opposite corners
};

class CadCamera {
 public:
  CadCamera();

  // Named views: "VISE" (space view from the south-east, above), "VTOP"
  // (looking along -Z onto XY), "VFRONT" (along +Y onto XZ), "VRIGHT" (along
  // -X onto YZ), "VROT" (starts an orbit: the view is kept, the caller turns
  // it with Orbit). Names are case-insensitive; false for an unknown name.
  // Changing the direction keeps the zoom and asks for no refit.
  bool SetNamedView(const std::string& name);

  void SetViewport(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  CadScreenPoint ToScreen(const CadPoint& p) const;
  // The point of the view plane through the view centre under a screen point.
  CadPoint ToWorld(CadScreenPoint s) const;
  // Projected coordinates (x right, y up) of a world point, in world units.
  void Project(const CadPoint& p, double& u, double& v) const;

  // Zoom. Each change remembers the view before it for ZoomPrevious.
  void ZoomExtents(const std::vector<CadShape>& scene);
  void ZoomWindow(CadScreenRect r);
  void ZoomScale(double factor);  // > 1 enlarges
  bool ZoomPrevious();            // false when no earlier view
  void Pan(double dxPixels, double dyPixels);
  // Turns the view about the centre of the drawing by the given angles
  // (radians) about the screen's vertical and horizontal axes.
  void Orbit(double yaw, double pitch);

  double PixelsPerUnit() const { return scale_; }
  const CadPoint& Right() const { return right_; }
  const CadPoint& Up() const { return up_; }
  const CadPoint& Forward() const { return fwd_; }  // into the screen

 private:
  struct State {
    CadPoint right, up, fwd;
    double cu, cv, scale;
  };
  State Save() const { return {right_, up_, fwd_, cu_, cv_, scale_}; }
  void Remember();

  CadPoint right_{1, 0, 0}, up_{0, 1, 0}, fwd_{0, 0, -1};
  double cu_ = 0, cv_ = 0;  // view centre in projected coordinates
  double scale_ = 1;        // pixels per world unit
  int width_ = 640, height_ = 480;
  std::vector<State> previous_;
};

// The dimension that the measuring command places from two picked points
// and a point of its dimension line, as the camera shows them. A plan, front
// or side view (the camera looks along an axis) measures in that plane, so
// two joints of a column 3 apart read 3 in a front view; any other view
// measures the distance in space, drawn in the plane through both points
// that faces the viewer most. The dimension line is brought into the plane
// of the first point, and the dimension's normal faces the viewer, so its
// text reads the right way round. An aligned dimension in the current
// layer, pen and style once added to a document.
CadEntity MeasuredDimension(const CadCamera& cam, const CadPoint& p1, const CadPoint& p2, const CadPoint& p3);

// A label as the camera shows it the right way round. Seen from behind its
// plane a label would read mirror-reversed; it is then turned in its plane so
// that it covers the same place and reads from left to right (or from below
// when it runs upright on the screen). Any other label is given back as it is.
CadLabel ReadableLabel(const CadLabel& label, const CadCamera& cam);

// The entity under a screen point: the nearest stroke, filled area or text
// box within `tolerance` pixels; on a tie the one drawn last. -1 when none.
int PickAt(const std::vector<CadShape>& scene, const CadCamera& cam, CadScreenPoint at,
           double tolerance = 4);

// The entity at a point of the drawing's XY plane (as seen from the top),
// within `tolerance` drawing units; -1 when none.
int EntityAtPoint(const std::vector<CadShape>& scene, const CadPoint& at, double tolerance);

// Entities lying wholly inside the window, or, with crossing, touching it.
std::vector<int> SelectWindow(const std::vector<CadShape>& scene, const CadCamera& cam,
                              CadScreenRect r, bool crossing = false);

}  // namespace zeb
