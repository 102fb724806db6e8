// Typesets a user guide written in Markdown into the PDF that the help action opens.
// Usage: brivanto_helpgen <guide.md> <output.pdf> <title>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exit codes: 2 for a wrong argument count, 1 for an unreadable guide or an output file that
    // is not there afterwards, 0 otherwise.
    if (argc != 4) {
        std::fprintf(stderr, "usage: brivanto_helpgen <guide.md> <output.pdf> <title>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The guide's bytes are always read as UTF-8, while both paths go through the local 8-bit
    // encoding.
    const QString strMarkdown = QString::fromUtf8(source.readAll());

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setTitle(QString::fromUtf8(argv[3]));
    writer.setCreator("Brivanto");
    writer.setResolution(300);
    // A4 portrait with margins in millimetres: 20 on the left and right, 18 at the top and bottom.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 10));
    document.setDefaultStyleSheet("h1 { color: #1b2a52; } h2 { color: #1b2a52; } code { font-family: 'DejaVu Sans Mono'; }");
    document.setMarkdown(strMarkdown);
    // A zero document margin leaves the page layout's margins as the only frame around the text.
    document.setDocumentMargin(0);
    document.print(&writer);
    // QTextDocument::print returns nothing, so success is judged by whether the output path exists
    // once printing is done.
    return QFile::exists(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
