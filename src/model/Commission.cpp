#include "model/Commission.h"
