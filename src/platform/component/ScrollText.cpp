/*
 * A Qt widget paints the lines as one centred block whose top comes from a step counter. A timer
 * advances the step every kStepMilliseconds and repaints. The timer runs only while scrolling is
 * on and the widget is visible, which is checked again on show, on hide and on each SetScrolling
 * call. The component's string list copies its lines into the widget on every change. The public
 * getters read the widget's state back and give false or 0 when there is no widget.
 */
#include "platform/component/ScrollText.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {

class ScrollTextWidget : public QWidget {
 public:
  ScrollTextWidget() {
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      // Wraps from kStepsPerPass - 1 back to 0, so each pass starts again with the block just
      // below the bottom edge.
      step_ = (step_ + 1) % TLMDScrollText::kStepsPerPass;
      update();
    });
  }

  // The text moves while scrolling is on and someone can see it; a hidden
  // text keeps its place and costs nothing.
  void SetScrolling(bool scrolling) {
    scrolling_ = scrolling;
    Sync();
  }
  bool Scrolling() const { return scrolling_; }
  bool Moving() const { return timer_.isActive(); }

  QStringList lines;
  int step_ = 0;
  QTimer timer_;

 protected:
  void showEvent(QShowEvent*) override { Sync(); }
  void hideEvent(QHideEvent*) override { Sync(); }

  // The block's top goes from the bottom edge to one block height above the top edge.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int lineHeight = fontMetrics().height();
    const int blockHeight = lineHeight * static_cast<int>(lines.size());
    const int travel = height() + blockHeight;
    // Example: height 100 with three 20-pixel lines gives blockHeight 60 and travel 160. Step 0
    // gives top 100, step 250 gives 100 - 80 = 20, and step 499 gives 100 - 159 = -59, where the
    // block's bottom sits at row 1.
    const int top = height() - travel * step_ / TLMDScrollText::kStepsPerPass;
    for (qsizetype i = 0; i < lines.size(); ++i)
      painter.drawText(QRect(0, top + static_cast<int>(i) * lineHeight, width(), lineHeight), Qt::AlignHCenter,
                       lines[i]);
  }

 private:
  void Sync() {
    // Both start and stop are called freely, since Sync runs again on every show, hide and
    // SetScrolling.
    if (scrolling_ && isVisible())
      timer_.start();
    else
      timer_.stop();
  }

  bool scrolling_ = false;
};

ScrollTextWidget* WidgetOf(const TLMDScrollText* text) { return static_cast<ScrollTextWidget*>(text->Widget()); }

}  // namespace

VC_DEFINE_CLASS(TLMDScrollText, TGraphicControl, ObjectProperty("Lines", &TLMDScrollText::Lines))

TLMDScrollText::TLMDScrollText(TComponent* owner)
    : TGraphicControl(owner, new ScrollTextWidget), lines_(std::make_unique<TStringList>()) {
  // The interval is set before anything can start the timer, so the first tick comes one full step
  // after scrolling begins.
  WidgetOf(this)->timer_.setInterval(kStepMilliseconds);
  lines_->OnChange = [this] {
    // Without a widget the copy is skipped, and the lines stay only in the list.
    if (Widget() == nullptr) return;
    QStringList all;
    for (int i = 0; i < lines_->Count(); ++i) all.append(lines_->Strings(i));
    WidgetOf(this)->lines = all;
    Widget()->update();
  };
}

TLMDScrollText::~TLMDScrollText() = default;

bool TLMDScrollText::Scroll() const { return Widget() != nullptr && WidgetOf(this)->Scrolling(); }

void TLMDScrollText::SetScroll(bool scroll) {
  if (Widget() != nullptr) WidgetOf(this)->SetScrolling(scroll);
}

bool TLMDScrollText::Moving() const { return Widget() != nullptr && WidgetOf(this)->Moving(); }

int TLMDScrollText::Step() const { return Widget() != nullptr ? WidgetOf(this)->step_ : 0; }

}  // namespace vc::platform
