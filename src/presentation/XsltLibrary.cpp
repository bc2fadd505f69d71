#include "presentation/XsltLibrary.h"

namespace vantrel {

const char* XsltLibraryName() {
    return VANTREL_XSLT_SONAME;
}

XsltFunctions LoadXsltLibrary(const std::string& libraryName) {
    const std::string description = "stylesheet library";
    SharedLibraryHandle handle = OpenSharedLibrary(libraryName, description);
    XsltFunctions functions;
    // The member and the library's symbol have the same name.
#define VANTREL_LOOK_UP(name) LookUpSymbol(handle, libraryName, description, #name, functions.name)
    VANTREL_LOOK_UP(xsltParseStylesheetDoc);
    VANTREL_LOOK_UP(xsltFreeStylesheet);
    VANTREL_LOOK_UP(xsltNewTransformContext);
    VANTREL_LOOK_UP(xsltFreeTransformContext);
    VANTREL_LOOK_UP(xsltSetTransformErrorFunc);
    VANTREL_LOOK_UP(xsltApplyStylesheetUser);
    VANTREL_LOOK_UP(xsltSaveResultToString);
    VANTREL_LOOK_UP(xsltNewSecurityPrefs);
    VANTREL_LOOK_UP(xsltFreeSecurityPrefs);
    VANTREL_LOOK_UP(xsltSetSecurityPrefs);
    VANTREL_LOOK_UP(xsltSetCtxtSecurityPrefs);
    VANTREL_LOOK_UP(xsltSecurityForbid);
    VANTREL_LOOK_UP(xsltSetLoaderFunc);
    VANTREL_LOOK_UP(xsltSetGenericErrorFunc);
    VANTREL_LOOK_UP(xsltGenericError);
    VANTREL_LOOK_UP(xsltGenericErrorContext);
#undef VANTREL_LOOK_UP
    // The functions are used until the process ends: the library stays open.
    static_cast<void>(handle.release());
    return functions;
}

const XsltFunctions& Xslt() {
    // A static's initialisation runs once even when threads race to it; when it throws, the
    // next call runs it again.
    static const XsltFunctions functions = LoadXsltLibrary(XsltLibraryName());
    return functions;
}

}  // namespace vantrel
