// A round header that spells its includes of the season every way the preprocessor reads them.
#  include "season/weekClose.h"
#include"season/weekClose.h"
%:include "season/weekClose.h"
#include_next <season/weekClose.h>
#import "season/weekClose.h"
/* a comment first */ #include "season/weekClose.h"
#/* a comment between */include "season/weekClose.h"
#include \
    "season/weekClose.h"
#\
include "season/weekClose.h"
const char* text = "/*";
#include "season/weekClose.h"
/* a comment that ends
   on the directive's line */ #include "season/weekClose.h"
// a line comment that holds /*
#include "season/weekClose.h"
const char* quoted = "\"/*";
#include "season/weekClose.h"
