#include "engine/LoanState.h"
