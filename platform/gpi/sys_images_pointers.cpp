// The system pointers and icons, drawn in code: black-edged white pointers with their hot spots
// where the eye expects them, and 32 x 32 colour icons for the message boxes and the desktop.
#include "gpi/sys_images_pointers.h"

#include <cmath>

#include "gpi/sys_images_canvas.h"

namespace pm::gpi {
namespace {

constexpr LONG kSide = 32;
constexpr POINTL kCentre{16, 16};

using namespace art;

// A double-headed arrow along u (across: v), 21 pels long with heads 5 pels deep.
bool DoubleArrow(double u, double v) {
  const double au = std::fabs(u), av = std::fabs(v);
  if (au > 10.5) return false;
  return au >= 5.5 ? av <= 10.5 - au : av <= 1.0;
}

// The arrow turned by `degrees` (0: west-east, 90: south-north on the screen).
std::function<bool(double, double)> ArrowAt(double degrees) {
  const double r = degrees * 3.14159265358979 / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  return [c, s](double x, double y) { return DoubleArrow(x * c - y * s, x * s + y * c); };
}

void Arrow(ArtCanvas& canvas) {
  canvas.Grid(0, 0, {"K...........", "KK..........", "KWK.........", "KWWK........", "KWWWK.......",
                     "KWWWWK......", "KWWWWWK.....", "KWWWWWWK....", "KWWWWWWWK...", "KWWWWWWWWK..",
                     "KWWWWWWWWWK.", "KWWWWWWKKKKK", "KWWWKWWK....", "KWWK.KWWK...", "KWK..KWWK...",
                     "KK....KWWK..", "K.....KWWK..", ".......KWWK.", ".......KWWK.", "........KK.."});
}

void Text(ArtCanvas& canvas) {
  canvas.Grid(12, 7, {"WWWW.WWWW", "WKKKWKKKW", "WWWKKKWWW"});
  for (LONG y = 10; y < 22; ++y) canvas.Grid(12, y, {"...WKW..."});
  canvas.Grid(12, 22, {"WWWKKKWWW", "WKKKWKKKW", "WWWW.WWWW"});
}

void Wait(ArtCanvas& canvas) {  // a clock at ten past twelve
  canvas.Disc(15.5, 15.5, 12, kBlack);
  canvas.Disc(15.5, 15.5, 10.5, kWhite);
  for (LONG i : {0, 1}) {
    canvas.Fill(15 + i, 6, 15 + i, 16, kBlack);   // minute hand
    canvas.Fill(15, 15 + i, 22, 15 + i, kBlack);  // hour hand
  }
  canvas.Fill(15, 4, 16, 5, kDarkGrey);
  canvas.Fill(15, 26, 16, 27, kDarkGrey);
  canvas.Fill(4, 15, 5, 16, kDarkGrey);
  canvas.Fill(26, 15, 27, 16, kDarkGrey);
}

void Round(ArtCanvas& canvas, uint32_t face, uint32_t rim) {
  canvas.Disc(15.5, 15.5, 14.5, rim);
  canvas.Disc(15.5, 15.5, 12.5, face);
}

void Information(ArtCanvas& canvas) {
  Round(canvas, kWhite, kDarkBlue);
  canvas.Fill(14, 7, 17, 10, kDarkBlue);
  canvas.Fill(13, 13, 17, 14, kDarkBlue);
  canvas.Fill(14, 15, 17, 23, kDarkBlue);
  canvas.Fill(12, 24, 19, 25, kDarkBlue);
}

void Question(ArtCanvas& canvas) {
  Round(canvas, kWhite, kGreen);
  canvas.Grid(
      10, 6,
      {"...DDDDDD...", "..DDDDDDDD..", ".DDD....DDD.", ".DDD....DDD.", "........DDD.", ".......DDD..", "......DDD...",
       ".....DDD....", ".....DDD....", ".....DDD....", "............", ".....DDD....", ".....DDD....", ".....DDD...."});
}

void Error(ArtCanvas& canvas) {
  Round(canvas, kRed, kDarkRed);
  canvas.Shape(
      [](double x, double y) {
        return std::fabs(x) <= 7 && std::fabs(y) <= 7 && (std::fabs(x - y) <= 1.6 || std::fabs(x + y) <= 1.6);
      },
      kWhite, kRed);
}

void Warning(ArtCanvas& canvas) {
  canvas.Shape([](double x, double y) { return y >= -13 && y <= 13 && std::fabs(x) <= (y + 13) * 14.5 / 26; }, kYellow,
               kBlack);
  canvas.Fill(14, 10, 17, 21, kBlack);
  canvas.Fill(14, 24, 17, 26, kBlack);
}

void Window(ArtCanvas& canvas, uint32_t client) {
  canvas.Shape([](double x, double y) { return std::fabs(x) <= 13 && std::fabs(y) <= 11; }, client, kBlack);
  canvas.Fill(3, 5, 28, 9, kDarkBlue);
  canvas.Fill(4, 6, 7, 8, kPaleGrey);
}

void Program(ArtCanvas& canvas) {
  Window(canvas, kBlack);
  canvas.Grid(6, 13, {"WW.....", ".WW....", "..WW...", ".WW....", "WW..WWW"});
}

void Illegal(ArtCanvas& canvas) {
  canvas.Shape(
      [](double x, double y) {
        const double d = std::sqrt(x * x + y * y);
        return (d >= 10 && d <= 13.5) || (d <= 10 && std::fabs(x - y) <= 2.2);
      },
      kRed, kBlack);
}

// A page with a folded top-right corner, `w` by `h` pels with its top-left corner at (left, top).
void Page(ArtCanvas& canvas, LONG left, LONG top, LONG w, LONG h) {
  const LONG fold = w / 3;
  for (LONG y = 0; y < h; ++y)
    for (LONG x = 0; x < w; ++x) {
      if (x - (w - fold) > y) continue;  // cut corner
      const bool edge = x == 0 || y == h - 1 || x == w - 1 || y == 0 || x - (w - fold) == y;
      canvas.Set(left + x, top + y, edge ? kBlack : kWhite);
    }
  for (LONG i = 0; i < fold; ++i) canvas.Set(left + w - fold, top + i, kBlack);
  for (LONG i = 0; i <= fold; ++i) canvas.Set(left + w - fold + i, top + fold, kBlack);
}

void Folder(ArtCanvas& canvas) {
  canvas.Shape(
      [](double x, double y) {
        return (std::fabs(x) <= 13 && y >= -8 && y <= 10) || (x >= -13 && x <= -4 && y >= -11 && y <= -8);
      },
      kYellow, kBlack);
}

}  // namespace

bool MakeSystemPointerArt(LONG id, POINTERINFO& info) {
  ArtCanvas canvas(kSide, kSide);
  POINTL hotSpot = kCentre;
  bool pointer = true;
  switch (id) {
    case SPTR_ARROW:
      Arrow(canvas);
      hotSpot = {0, kSide - 1};
      break;
    case SPTR_TEXT: Text(canvas); break;
    case SPTR_WAIT: Wait(canvas); break;
    case SPTR_MOVE:
      canvas.Shape([](double x, double y) { return DoubleArrow(x, y) || DoubleArrow(y, x); }, kWhite, kBlack);
      break;
    case SPTR_SIZE: {
      const auto nwse = ArrowAt(45), nesw = ArrowAt(-45);
      canvas.Shape([&](double x, double y) { return nwse(x, y) || nesw(x, y); }, kWhite, kBlack);
      break;
    }
    case SPTR_SIZENWSE: canvas.Shape(ArrowAt(45), kWhite, kBlack); break;
    case SPTR_SIZENESW: canvas.Shape(ArrowAt(-45), kWhite, kBlack); break;
    case SPTR_SIZEWE: canvas.Shape(ArrowAt(0), kWhite, kBlack); break;
    case SPTR_SIZENS: canvas.Shape(ArrowAt(90), kWhite, kBlack); break;
    case SPTR_ILLEGAL: Illegal(canvas); break;
    case SPTR_APPICON:
      Window(canvas, kWhite);
      pointer = false;
      break;
    case SPTR_ICONINFORMATION:
      Information(canvas);
      pointer = false;
      break;
    case SPTR_ICONQUESTION:
      Question(canvas);
      pointer = false;
      break;
    case SPTR_ICONERROR:
      Error(canvas);
      pointer = false;
      break;
    case SPTR_ICONWARNING:
      Warning(canvas);
      pointer = false;
      break;
    case SPTR_FILE:
      Page(canvas, 6, 2, 20, 28);
      pointer = false;
      break;
    case SPTR_FOLDER:
      Folder(canvas);
      pointer = false;
      break;
    case SPTR_MULTFILE:
      Page(canvas, 2, 1, 16, 22);
      Page(canvas, 8, 5, 16, 22);
      Page(canvas, 14, 9, 16, 22);
      pointer = false;
      break;
    case SPTR_PROGRAM:
      Program(canvas);
      pointer = false;
      break;
    default: return false;
  }
  info = POINTERINFO{};
  info.fPointer = pointer ? TRUE : FALSE;
  info.xHotspot = hotSpot.x;
  info.yHotspot = hotSpot.y;
  info.hbmPointer = canvas.MaskBitmap();
  info.hbmColor = canvas.ColourBitmap();
  return info.hbmPointer != 0;
}

}  // namespace pm::gpi
