/*
 * A paint device whose engine draws nothing and keeps only the text of each text item, so a test
 * can read what a printout says. Every drawTextItem call appends to the last entry of texts, so
 * appending an entry starts the next page's text. The device reports an A4 page at 600 dots per
 * inch (4960 by 7016 dots), so layout code measures as it would on a printer.
 */
#pragma once
// Pages at 600 dots per inch (A4) that keep the texts a painter draws on
// them, one text per page: what a printout says, read without a printer.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>

#include <vector>

namespace vm::test {

class TextPages : public QPaintDevice {
public:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextPages& pages) : pages_(pages) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        // Items are joined with no separator, so text drawn on one page runs together in its
        // entry.
        void drawTextItem(const QPointF&, const QTextItem& item) override { pages_.texts.back() += item.text(); }
        Type type() const override { return User; }

    private:
        TextPages& pages_;
    };

    QPaintEngine* paintEngine() const override { return &engine_; }
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return 4960;
            case PdmHeight: return 7016;
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 600;
            case PdmDepth: return 32;
            case PdmDevicePixelRatio: return 1;
            // Qt's scale factor times a ratio of 1.
            case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default: return 1;
        }
    }

    // Starts with one empty entry, so the first page has an entry to append to.
    std::vector<QString> texts{QString()};  // one per page

private:
    // mutable because paintEngine() is const yet hands out a non-const engine. The engine refers
    // back to this device's texts.
    mutable Engine engine_{*this};
};

}  // namespace vm::test
