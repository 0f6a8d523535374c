// An area includes its own area and the areas below it; system headers are not areas.
#include "round/roundOnly.h"

#include "app/shape.h"
#include "forms/registry.h"
#include "roundOnly.h"
#include "empty.h"
#include <round/roundOnly.h>

#include <string>
#include <sys/stat.h>

// What comments and strings hold includes nothing:
// #include "season/weekClose.h"
/* #include "season/weekClose.h"
#include <season/weekClose.h> */
const char* notADirective = "/* not a comment */";
int notAComment = 1'000 /* a comment that ends here */;
// A comment can open right after a literal and run on over the next line:
const char* opener = "/*"/* a comment
#include "season/weekClose.h" */;
char quote = '"'; /* a comment
#include "season/weekClose.h" */
int thousand = 1'000; /* a comment
#include "season/weekClose.h" */
#include "forms/registry.h"
