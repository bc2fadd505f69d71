#pragma once

namespace vantrel {

// Makes libxml2 read and write windows-1252 and windows-1251, the code pages of the program's
// tables, documents and loan files, with the program's own tables instead of iconv: the first
// iconv converter of a process loads the system's converter module and its cache, which costs
// a short run of the report tool more than reading the table does. Other character sets still
// go through iconv. Called once by the XML initialisation (base/Xml.cpp).
void RegisterXmlCodePages();

}  // namespace vantrel
