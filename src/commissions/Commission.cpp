#include "commissions/Commission.h"
