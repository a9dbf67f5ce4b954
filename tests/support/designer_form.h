/*
 * Reads a Qt Designer form with a streaming XML reader and maps each widget's object name either
 * to the text of its "text" property or to its class attribute. Each function opens the file
 * itself, ends the whole run through qFatal when the file cannot be opened or the XML is
 * malformed, and returns its hash by value.
 */
#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace earth::testing {

// The "text" property of every widget in a Designer file, by object name.
inline QHash<QString, QString> formTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QHash<QString, QString> texts;
    QStringList widgets;  // the open <widget> elements, innermost last
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"widget")
                widgets.append(xml.attributes().value(QStringLiteral("name")).toString());
            if (xml.name() == u"property")
                property = xml.attributes().value(QStringLiteral("name")).toString();
            // A string counts only while the latest opened property is "text", and it goes to the
            // innermost open widget; when two widgets share a name, the later one wins.
            if (xml.name() == u"string" && property == u"text" && !widgets.isEmpty())
                texts.insert(widgets.last(), xml.readElementText());
        } else if (xml.isEndElement()) {
            if (xml.name() == u"widget") widgets.removeLast();
            // Cleared so that a string after the property's end is not taken as text.
            if (xml.name() == u"property") property.clear();
        }
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return texts;
}

// The class of every widget in a Designer file, by object name.
inline QHash<QString, QString> formClasses(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QHash<QString, QString> classes;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"widget")
            classes.insert(xml.attributes().value(QStringLiteral("name")).toString(),
                           xml.attributes().value(QStringLiteral("class")).toString());
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return classes;
}

}  // namespace earth::testing
