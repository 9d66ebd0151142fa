#pragma once
// Runs the commands of a ZPL text in order, keeping the printer's state (label
// home, shifts, orientation, fonts, units, character set...) across labels,
// and draws the fields of the one label asked for.
#include "barcode.h"
#include "canvas.h"
#include "commandreader.h"
#include "fieldencoding.h"
#include "graphicdata.h"
#include "labelstore.h"
#include "textfield.h"
#include "zplrenderer.h"

#include <QHash>
#include <memory>
#include <optional>

namespace zpl {

class Interpreter
{
public:
    Interpreter(const RenderOptions &options, QSize canvasSize, RenderResult &result);
    void run(const QByteArray &text);

private:
    enum class FieldKind { Text, Box, Circle, Ellipse, Diagonal, Graphic, Barcode, Symbol };

    struct Field
    {
        QPoint position;
        bool hasPosition = false;
        bool typeset = false;
        bool autoPosition = false;
        bool rightJustified = false; // ^FO/^FT's third parameter: the position is the field's right end
        Command positionCommand;
        bool hasFont = false;
        QChar fontName;
        int fontHeight = 0;
        int fontWidth = 0;
        std::optional<Orientation> orientation;
        QByteArray data;
        bool hasData = false;
        std::optional<char> hexIndicator;
        bool reverse = false;
        TextBlock block;
        int fieldNumber = -1;
        FieldKind kind = FieldKind::Text;
        Command kindCommand; // the command that made the field a graphic or bar code
        QList<QByteArray> kindParameters;
        Bitmap bitmap;
        int magnifyX = 1;
        int magnifyY = 1;
    };

    struct Label
    {
        bool open = false;
        bool drawing = false;       // the label asked for
        bool definesFormat = false; // ^DF: stored, not printed
        QByteArray formatName;
        QList<Command> formatCommands;
        qint64 formatBytes = 0;
        QList<QByteArray> recalled;   // ^XF formats, drawn at ^XZ
        QHash<int, QByteArray> fieldData; // ^FN data given for recalled formats
    };

    void execute(const Command &command);
    void executeInLabel(const Command &command);
    void startLabel(const Command &command);
    void endLabel(const Command &command);
    void finishField(const Command &command);
    void drawField(const Command &command, Field &field);
    void drawText(const Command &command, Field &field, const QString &text);
    void drawGraphic(const Command &command, Field &field);
    void drawBarcodeField(const Command &command, Field &field, const QString &text);
    void setFieldKind(const Command &command, FieldKind kind);
    void graphicField(const Command &command);
    void downloadGraphic(const Command &command);
    void recallGraphic(const Command &command, bool magnified);
    void fontCommand(const Command &command);
    void changeFont(const Command &command);
    void fieldBlock(const Command &command, TextBlock::Kind kind);
    void measurementUnits(const Command &command);

    QList<QByteArray> params(const Command &command, int maxParts = -1) const;
    int toDots(double value) const;
    QPoint fieldPosition(const Field &field) const;
    Ink ink(const Field &field) const;
    void warn(const Command &command, const QString &message);

    RenderOptions m_options;
    RenderResult &m_result;
    std::unique_ptr<Canvas> m_canvas;
    QSize m_canvasSize;
    QSize m_printArea; // the printer's dots: what ^PW is centred on (and ^PO I turns once ^PW is given)
    qint64 m_storeBudget;
    LabelStore m_store;
    std::unique_ptr<CommandReader> m_reader;

    // The printer's state, kept from label to label.
    QPoint m_labelHome;
    int m_labelShift = 0;
    int m_printWidth = 0; // ^PW; 0: the picture's width
    int m_labelLength = 0; // ^LL; 0: not given
    int m_labelTop = 0;
    bool m_inverted = false;
    QSize m_invertedArea; // what ^PO I turns
    bool m_mirrored = false;
    bool m_labelReverse = false;
    char m_units = 'D';
    double m_unitScale = 1.0; // ^MUD's conversion between densities
    BarcodeDefaults m_barcodeDefaults;
    Orientation m_fieldOrientation = Orientation::Normal;
    bool m_rightJustified = false; // ^FW's default justification
    QChar m_defaultFont = u'A';
    int m_defaultFontHeight = 0;
    int m_defaultFontWidth = 0;
    CharacterSet m_charset;
    QPoint m_nextTypeset;

    Label m_label;
    Field m_field;
    int m_labelNumber = 0;
    int m_warningsDropped = 0;
};

} // namespace zpl
