/*
 * Reduces HTML to the text under its body by parsing it with libxml2 and joining the text nodes in
 * document order. Tags add no separator, so the texts of two adjacent paragraphs meet directly.
 * Empty input, a failed parse and a document without a body all give a null string.
 */
#include "app/helpers/html_body_text.h"

#include <QByteArray>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <memory>

namespace {

struct DocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// Looks at direct children only and ignores letter case. A null parent gives null, so the caller
// can pass a missing root unchecked.
xmlNode* childElement(xmlNode* parent, const char* name)
{
    for (xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0)
            return node;
    }
    return nullptr;
}

void appendText(const xmlNode* node, QByteArray& text)
{
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content)
                text.append(reinterpret_cast<const char*>(child->content));
        } else if (child->type == XML_ELEMENT_NODE) {
            // Descending at once, before the next sibling, keeps nested text in reading order.
            appendText(child, text);
        }
    }
}

} // namespace

QString htmlBodyText(const QString& html)
{
    const QByteArray bytes = html.toUtf8();
    if (bytes.isEmpty())
        return QString();
    // Broken markup still yields a tree, and nothing is loaded from the network.
    constexpr int kOptions = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, DocumentFree> document(
        htmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8", kOptions));
    if (!document)
        return QString();
    // The parser puts every document under <html>, making <body> for loose
    // text; a document of head elements alone has none.
    const xmlNode* body = childElement(xmlDocGetRootElement(document.get()), "body");
    if (!body)
        return QString();
    // Gathered as UTF-8, the encoding libxml2 uses for its tree, and converted once at the end.
    QByteArray text;
    appendText(body, text);
    return QString::fromUtf8(text);
}
