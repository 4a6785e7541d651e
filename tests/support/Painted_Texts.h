#pragma once
// The texts an item view paints, as Qt paints them: the view's viewport is rendered onto a device
// whose paint engine keeps every text run it is given, with its place. What an item shows is read
// off that record (a text the style cut ends in an ellipsis), not measured.
#include <QAbstractItemView>
#include <QModelIndex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QString>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace painted {

// One text run as the painter drew it, in the coordinates of the rendered widget.
struct Text_Run {
  QPointF at;  // the start of its baseline
  QString text;
};

// A paint engine that draws nothing and keeps the text runs.
class Text_Run_Engine : public QPaintEngine {
 public:
  Text_Run_Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  std::vector<Text_Run> runs;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return QPaintEngine::User; }
  void drawTextItem(const QPointF& at, const QTextItem& item) override { runs.push_back({state->transform().map(at), item.text()}); }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawPoints(const QPointF*, int) override {}
};

// A device of the widget's size and resolution that records the texts painted on it.
class Text_Run_Device : public QPaintDevice {
 public:
  explicit Text_Run_Device(const QWidget& widget) : widget_(widget) {}

  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Text_Run>& Runs() const { return engine_.runs; }

 protected:
  int metric(PaintDeviceMetric metric) const override
  {
    switch (metric) {
      case PdmWidth: return widget_.width();
      case PdmHeight: return widget_.height();
      case PdmDpiX: return widget_.logicalDpiX();
      case PdmDpiY: return widget_.logicalDpiY();
      case PdmPhysicalDpiX: return widget_.physicalDpiX();
      case PdmPhysicalDpiY: return widget_.physicalDpiY();
      case PdmDepth: return widget_.depth();
      case PdmDevicePixelRatio: return static_cast<int>(widget_.devicePixelRatio());
      case PdmDevicePixelRatioScaled: return static_cast<int>(widget_.devicePixelRatio() * devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  const QWidget& widget_;
  mutable Text_Run_Engine engine_;
};

// The texts of the items of `view` in sight now, as painted: each item's runs joined from left to
// right, with where its first run starts (viewport coordinates).
struct Item_Text {
  QString text;
  QPointF at;
};

inline std::map<QPersistentModelIndex, Item_Text> Items_Painted_Now(QAbstractItemView& view)
{
  Text_Run_Device device(*view.viewport());
  view.viewport()->render(&device);
  std::vector<std::pair<QPersistentModelIndex, Text_Run>> placed;
  for (const Text_Run& run : device.Runs()) {
    const QModelIndex index = view.indexAt(run.at.toPoint() + QPoint(1, -1));  // just inside the run's start
    if (index.isValid()) placed.emplace_back(index, run);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.second.at.x() < b.second.at.x(); });
  std::map<QPersistentModelIndex, Item_Text> items;
  for (const auto& [index, run] : placed) {
    auto [item, first] = items.try_emplace(index, Item_Text{QString(), run.at});
    item->second.text += run.text;
  }
  return items;
}

// What every one of `indexes` shows, as painted: the view is scrolled to each item not painted yet
// and rendered; its scroll bars are set back afterwards.
inline std::map<QPersistentModelIndex, Item_Text> Items_Painted(QAbstractItemView& view, const std::vector<QModelIndex>& indexes)
{
  const int across = view.horizontalScrollBar()->value();
  const int down = view.verticalScrollBar()->value();
  std::map<QPersistentModelIndex, Item_Text> painted;
  for (const QModelIndex& index : indexes) {
    if (painted.count(index)) continue;
    view.scrollTo(index);
    const int scrolled = view.horizontalScrollBar()->value();
    for (auto& [shown, item] : Items_Painted_Now(view)) {
      item.at.rx() += scrolled;  // where it starts in the view's whole width
      painted.try_emplace(shown, item);
    }
  }
  view.horizontalScrollBar()->setValue(across);
  view.verticalScrollBar()->setValue(down);
  return painted;
}

// What the item `index` of `view` shows, as painted; empty when it paints no text.
inline QString Item_Painted(QAbstractItemView& view, const QModelIndex& index)
{
  const auto painted = Items_Painted(view, {index});
  const auto item = painted.find(index);
  return item == painted.end() ? QString() : item->second.text;
}

}  // namespace painted
