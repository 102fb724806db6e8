// Writes the factory presets from their readable source (presets.txt) through the program's own
// preset writer. Usage: brivanto_gen_presets <PPOperators.xml> <presets.txt> <output folder>
//
// The source holds one block per preset:
//   preset <file tag> <category> "<German name>"
//     <operator name as in the catalogue> | <parameter>=<value> | ...
// Slider values are given in the operator's own units (px, %, K, °); a position is "x,y", a line
// "x1,y1,x2,y2", a colour "r,g,b" (0..1), a curve six knots "x,y;x,y;...", and "Ebene=mode,opacity"
// sets the layer. Parameters not named keep the catalogue's defaults.
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

#include "panels/hdrpositionpicker.h"
#include "chains/postprocessing.h"

namespace {

struct SElement {
    QString tag;  // slider, position, line, spline, color, combo
    QDomElement element;
};

int Kind(const QString& tag)
{
    if (tag == "slider") return 0;
    if (tag == "position") return 1;
    if (tag == "spline") return 2;
    if (tag == "color") return 3;
    if (tag == "line") return 4;
    return 5;
}

int TypeCode(const QString& type)
{
    const char* const types[] = {"tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork"};
    for (int i = 0; i < 7; ++i)
        if (type == types[i]) return i;
    return 6;
}

[[noreturn]] void Fail(const QString& text)
{
    std::fprintf(stderr, "gen_presets: %s\n", qPrintable(text));
    std::exit(1);
}

QList<float> Numbers(const QString& text, const QString& where)
{
    QList<float> values;
    for (const QString& part : text.split(QRegularExpression("[,;]"), Qt::SkipEmptyParts)) {
        bool ok = false;
        values << part.trimmed().toFloat(&ok);
        if (!ok) Fail(where + ": not a number: " + part);
    }
    return values;
}

// A catalogue operator as a new step with its defaults, the parameters in step order.
SOperator DefaultStep(const QDomElement& op, QVector<SElement>& elements)
{
    SOperator step;
    step.Kernel = op.attribute("kernel");
    step.uiID = CPostProcessing::CatalogueId(step.Kernel);
    step.eType = TypeCode(op.attribute("type"));
    step.bActive = true;
    step.iprecalcSmooth = op.attribute("precalcSmooth").toInt();
    step.bReadBWPoint = op.attribute("readBWpoint") == "1";
    step.bCalcBW = op.attribute("calcBW") == "1";
    step.bCalcGradation = op.attribute("calcGradation") == "1";
    for (const char* tag : {"slider", "position", "line", "spline", "color", "combo"})
        for (QDomElement e = op.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
            elements << SElement{tag, e};
            SParameter p;
            p.eType = Kind(tag);
            const QString t = tag;
            if (t == "slider") {
                p.pfValues[0] = e.attribute("default").toFloat();
            } else if (t == "position") {
                p.pfValues[0] = e.attribute("x").toFloat();
                p.pfValues[1] = e.attribute("y").toFloat();
            } else if (t == "line") {
                p.pfValues[0] = e.attribute("x1").toFloat();
                p.pfValues[1] = e.attribute("y1").toFloat();
                p.pfValues[2] = e.attribute("x2").toFloat();
                p.pfValues[3] = e.attribute("y2").toFloat();
            } else if (t == "spline") {
                HDRPositionPicker picker(HDRPositionPicker::eCurve, QString(), nullptr);
                picker.SetSplineMode(HDRPositionPicker::ESplineMode(e.attribute("category").toInt()),
                                     e.attribute("default").toUInt());
                picker.GetDefaultValues(p.pfValues);
            } else if (t == "color") {
                HDRPositionPicker picker(HDRPositionPicker::eColor, QString(), nullptr);
                picker.SetDefaultValue(e.attribute("r").toFloat(), e.attribute("g").toFloat(), e.attribute("b").toFloat());
                picker.GetDefaultValues(p.pfValues);
            } else {
                p.pfValues[1] = 100.0f;
            }
            step.Parameters.append(p);
        }
    return step;
}

void SetParameter(SOperator& step, const QVector<SElement>& elements, const QString& name, const QString& value,
                  const QString& where)
{
    if (name == "Ebene") {
        const QList<float> v = Numbers(value, where);
        if (v.size() != 2) Fail(where + ": Ebene needs mode,opacity");
        SParameter& p = step.Parameters.last();
        p.pfValues[0] = v[0];
        p.pfValues[1] = v[1];
        return;
    }
    for (int j = 0; j < elements.size(); ++j) {
        if (elements[j].element.attribute("name") != name) continue;
        SParameter& p = step.Parameters[j];
        const QDomElement& e = elements[j].element;
        const QList<float> v = Numbers(value, where);
        switch (p.eType) {
        case 0: {
            const float lo = e.attribute("min").toFloat(), hi = e.attribute("max").toFloat();
            if (v.size() != 1 || v[0] < lo || v[0] > hi) Fail(where + ": " + name + " outside " + e.attribute("min") + ".." + e.attribute("max"));
            p.pfValues[0] = (v[0] - lo) / (hi - lo);
            return;
        }
        case 1:
        case 4:
            if (v.size() != (p.eType == 1 ? 2 : 4)) Fail(where + ": " + name + " has the wrong number of values");
            for (int k = 0; k < v.size(); ++k) p.pfValues[k] = v[k];
            return;
        case 2:
            if (v.size() != 12) Fail(where + ": " + name + " needs six knots");
            for (int k = 0; k < 12; ++k) p.pfValues[k] = v[k];
            return;
        case 3: {
            if (v.size() != 3) Fail(where + ": " + name + " needs r,g,b");
            HDRPositionPicker picker(HDRPositionPicker::eColor, QString(), nullptr);
            picker.SetDefaultValue(v[0], v[1], v[2]);
            picker.GetDefaultValues(p.pfValues);
            return;
        }
        }
    }
    Fail(where + ": no parameter " + name);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5) Fail("usage: brivanto_gen_presets <PPOperators.xml> <presets.txt> <output folder> [texts.cpp]");
    QStringList names;

    QFile catalogFile(QString::fromLocal8Bit(argv[1]));
    QDomDocument catalog;
    if (!catalogFile.open(QIODevice::ReadOnly) || !catalog.setContent(&catalogFile)) Fail("cannot read the catalogue");
    QHash<QString, QDomElement> offered;
    for (QDomElement op = catalog.documentElement().firstChildElement("operator"); !op.isNull();
         op = op.nextSiblingElement("operator"))
        if (op.attribute("visible") == "1" && op.attribute("version").toInt() <= 2) offered.insert(op.attribute("name"), op);

    QFile source(QString::fromLocal8Bit(argv[2]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) Fail("cannot read the preset source");
    QTextStream in(&source);
    const QDir out(QString::fromLocal8Bit(argv[3]));
    QDir().mkpath(out.path());

    CPostProcessing chain;
    QString file;
    int line = 0, written = 0;
    auto flush = [&] {
        if (file.isEmpty()) return;
        if (chain.Operators.isEmpty()) Fail(file + ": no steps");
        if (!chain.ToSettings(out.filePath(file))) Fail("cannot write " + file);
        ++written;
    };
    static const QRegularExpression presetLine("^preset\\s+(\\S+)\\s+(\\S+)\\s+\"([^\"]+)\"$");
    while (!in.atEnd()) {
        const QString raw = in.readLine();
        ++line;
        const QString text = raw.trimmed();
        if (text.isEmpty() || text.startsWith('#')) continue;
        const QString where = QString("line %1").arg(line);
        const QRegularExpressionMatch m = presetLine.match(text);
        if (m.hasMatch()) {
            flush();
            file = "pp_v2_" + m.captured(1) + ".ini";
            chain = CPostProcessing();
            chain.SetCategory(m.captured(2));
            chain.SetDisplayName(m.captured(3));
            names << m.captured(3);
            continue;
        }
        if (file.isEmpty()) Fail(where + ": step before the first preset");
        const QStringList fields = text.split('|');
        const QString name = fields.first().trimmed();
        if (!offered.contains(name)) Fail(where + ": operator not offered: " + name);
        QVector<SElement> elements;
        SOperator step = DefaultStep(offered.value(name), elements);
        for (int i = 1; i < fields.size(); ++i) {
            const QString assignment = fields[i].trimmed();
            const int eq = assignment.indexOf('=');
            if (eq < 1) Fail(where + ": expected name=value: " + assignment);
            SetParameter(step, elements, assignment.left(eq).trimmed(), assignment.mid(eq + 1).trimmed(), where);
        }
        for (SParameter& p : step.Parameters) CPostProcessing::ClampParameter(p);
        chain.Operators << step;
    }
    flush();
    if (argc == 5) {
        // The names are translation keys: lupdate finds them in this file.
        QFile texts(QString::fromLocal8Bit(argv[4]));
        if (!texts.open(QIODevice::WriteOnly | QIODevice::Text)) Fail("cannot write the texts file");
        QTextStream t(&texts);
        t << "// Written by presetgen/gen_presets.cpp from presetgen/presets.txt; do not edit.\n"
             "// The factory presets' names and the gallery's categories as translation keys.\n"
             "#include <QtGlobal>\n\n"
             "namespace {\n[[maybe_unused]] const char* const s_szPresetTexts[] = {\n";
        for (const char* category : {"user", "natural", "surreal", "landscape", "architecture", "monochrome", "artistic"})
            t << "    QT_TRANSLATE_NOOP(\"PPPresetCategory\", \"" << category << "\"),\n";
        for (const QString& name : names) t << "    QT_TRANSLATE_NOOP(\"PPPreset\", \"" << name << "\"),\n";
        t << "};\n}  // namespace\n";
    }
    std::printf("%d presets written to %s\n", written, qPrintable(out.path()));
    return 0;
}
