/*
 * Gives the user agent string declared in the header its storage.
 */
#include "core/ap_video_constants.h"

QString HTTP_GLOBAL_USER_AGENT;
