// Scan conversion: for every row, where the edges cross it (half-open in y, so a vertex counts once),
// then the spans between crossings by the fill rule, merged with or cut by the boundary's pels.
#include "gpi/path_raster.h"

#include <algorithm>
#include <cstdint>

#include "gpi/line_raster.h"

namespace pm::gpi {
namespace {

using Spans = std::vector<std::pair<LONG, LONG>>;

struct Crossing {
  double x;
  int64_t floorX;  // exact bounds of the crossing point
  int64_t ceilX;
  int direction;  // +1 upwards, -1 downwards
};

int64_t FloorDiv(int64_t n, int64_t d) {
  if (d < 0) n = -n, d = -d;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// Sorts the spans and joins those that touch or overlap, in place.
void Merge(Spans& spans) {
  std::sort(spans.begin(), spans.end());
  size_t out = 0;
  for (size_t i = 0; i < spans.size(); ++i) {
    if (out > 0 && spans[i].first <= spans[out - 1].second)
      spans[out - 1].second = std::max(spans[out - 1].second, spans[i].second);
    else
      spans[out++] = spans[i];
  }
  spans.resize(out);
}

Spans Subtract(const Spans& a, const Spans& b) {
  Spans out;
  for (auto [x0, x1] : a) {
    for (const auto& [c0, c1] : b) {
      if (c1 <= x0 || c0 >= x1) continue;
      if (c0 > x0) out.push_back({x0, c0});
      x0 = std::max(x0, c1);
      if (x0 >= x1) break;
    }
    if (x0 < x1) out.push_back({x0, x1});
  }
  return out;
}

Spans Intersect(const Spans& a, const Spans& b) {
  Spans out;
  for (const auto& [a0, a1] : a)
    for (const auto& [b0, b1] : b) {
      const LONG lo = std::max(a0, b0), hi = std::min(a1, b1);
      if (lo < hi) out.push_back({lo, hi});
    }
  return out;
}

}  // namespace

SpanMask RasterizeFigures(const std::vector<PathFigure>& figures, FillRule rule, bool includeBoundary) {
  SpanMask mask;
  LONG yMin = 0, yMax = -1;
  for (const PathFigure& f : figures)
    for (const POINTL& p : f.points) {
      if (yMax < yMin) yMin = yMax = p.y;
      yMin = std::min(yMin, p.y);
      yMax = std::max(yMax, p.y);
    }
  if (yMax < yMin) return mask;
  mask.yBottom = yMin;
  const size_t rowCount = static_cast<size_t>(yMax - yMin + 1);
  // With the boundary included its pels go straight into the rows; otherwise they are cut out later.
  mask.rows.resize(rowCount);
  std::vector<Spans> excluded(includeBoundary ? 0 : rowCount);
  std::vector<Spans>& boundary = includeBoundary ? mask.rows : excluded;

  std::vector<Crossing> crossings;
  for (LONG y = yMin; y <= yMax; ++y) {
    crossings.clear();
    for (const PathFigure& f : figures) {
      const size_t n = f.points.size();
      for (size_t i = 0; n > 1 && i < n; ++i) {
        const POINTL p = f.points[i], q = f.points[(i + 1) % n];
        if (p.y == q.y) continue;
        const LONG lo = std::min(p.y, q.y), hi = std::max(p.y, q.y);
        if (y < lo || y >= hi) continue;
        const int64_t num = static_cast<int64_t>(y - p.y) * (q.x - p.x);
        const int64_t den = q.y - p.y;
        const int64_t fl = p.x + FloorDiv(num, den);
        const int64_t ce = p.x - FloorDiv(-num, den);
        crossings.push_back({p.x + static_cast<double>(num) / static_cast<double>(den), fl, ce, q.y > p.y ? 1 : -1});
      }
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    Spans& row = mask.rows[static_cast<size_t>(y - yMin)];
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].direction;
      const bool inside = rule == FillRule::Alternate ? (i % 2 == 0) : winding != 0;
      const int64_t from = crossings[i].ceilX, to = crossings[i + 1].floorX;
      if (inside && from <= to) row.push_back({static_cast<LONG>(from), static_cast<LONG>(to + 1)});
    }
  }

  for (const PathFigure& f : figures) {
    const size_t n = f.points.size();
    if (n == 1) boundary[static_cast<size_t>(f.points[0].y - yMin)].push_back({f.points[0].x, f.points[0].x + 1});
    for (size_t i = 0; n > 1 && i < n; ++i)
      ForEachLinePel(f.points[i], f.points[(i + 1) % n], [&](LONG x, LONG y) {
        Spans& row = boundary[static_cast<size_t>(y - yMin)];
        if (!row.empty() && row.back().second == x)
          ++row.back().second;  // runs along a row
        else if (!row.empty() && row.back().first == x + 1)
          --row.back().first;
        else
          row.push_back({x, x + 1});
      });
  }

  for (size_t r = 0; r < rowCount; ++r) {
    Merge(mask.rows[r]);
    if (includeBoundary) continue;
    Merge(excluded[r]);
    mask.rows[r] = Subtract(mask.rows[r], excluded[r]);
  }
  return mask;
}

SpanMask IntersectMasks(const SpanMask& a, const SpanMask& b) {
  SpanMask out;
  const LONG lo = std::max(a.yBottom, b.yBottom);
  const LONG hi = std::min(a.yBottom + static_cast<LONG>(a.rows.size()), b.yBottom + static_cast<LONG>(b.rows.size()));
  out.yBottom = lo;
  for (LONG y = lo; y < hi; ++y) out.rows.push_back(Intersect(*a.Row(y), *b.Row(y)));
  return out;
}

}  // namespace pm::gpi
