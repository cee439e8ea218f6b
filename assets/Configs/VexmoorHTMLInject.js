// Given to every survey page. initXButton() puts a close button in the top right corner of the page,
// which asks the game to close the survey.
function initXButton() {
    if (document.getElementById("brassholt-x-button")) {
        return;
    }
    var button = document.createElement("button");
    button.id = "brassholt-x-button";
    button.setAttribute("aria-label", "Close");
    button.textContent = "\u2715";
    button.style.cssText = "position:fixed;top:12px;right:12px;z-index:2147483647;width:56px;"
        + "height:56px;border:none;border-radius:28px;background:#F2665C;color:#FFFFFF;"
        + "font:bold 28px sans-serif;box-shadow:0 4px 0 #9A3A33;";
    button.onclick = function () {
        window.location.href = "brassholt://x_button";
    };
    document.body.appendChild(button);
}
