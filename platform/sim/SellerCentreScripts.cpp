#include "platform/sim/SellerCentreScripts.h"

namespace sim {

// The form's "action" field hides the form's action property, hence getAttribute.
const std::string_view kPostSynchronouslyScript =
    "function postSynchronously(form){var fields=[];"
    "for(var i=0;i<form.elements.length;i++){var e=form.elements[i];"
    "if(!e.name||((e.type==\"checkbox\"||e.type==\"radio\")&&!e.checked))continue;"
    "fields.push(encodeURIComponent(e.name)+\"=\"+encodeURIComponent(e.value));}"
    "var request=new XMLHttpRequest();"
    "request.open(\"POST\",form.getAttribute(\"action\"),false);"
    "request.setRequestHeader(\"Content-Type\",\"application/x-www-form-urlencoded\");"
    "request.send(fields.join(\"&\"));"
    "if(request.status!=200)throw new Error(request.status+\" \"+request.responseText);"
    "location.reload();}\n";

std::string SubmitSynchronouslyScript(std::string_view form) {
  const std::string object = "document." + std::string(form);
  return object + ".submit=function(){postSynchronously(" + object + ");};";
}

}  // namespace sim
