// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/skrypty.h"

namespace kadrel::nowoczesne {

namespace {

// Going to a link's page, a swipe, and the next photo fetched after this one: both pages' part.
const char* const kWspolne = R"((function(){
var d=document;
function idz(id){var a=d.getElementById(id);if(a&&a.href)location.href=a.href}
var x=null,y=0;
d.addEventListener("touchstart",function(e){var v=window.visualViewport;x=e.touches.length==1&&(!v||v.scale<1.01)?e.touches[0].clientX:null;y=x===null?0:e.touches[0].clientY},{passive:true});
d.addEventListener("touchend",function(e){if(x===null)return;var t=e.changedTouches[0],dx=t.clientX-x,dy=t.clientY-y;x=null;if(Math.abs(dx)>50&&Math.abs(dx)>2*Math.abs(dy))idz(dx<0?K.nastepne:K.poprzednie)});
var o=d.getElementById("obraz");
function zaladowany(f){if(!o)return;if(o.complete)f();else{o.addEventListener("load",f);o.addEventListener("error",f)}}
function potem(){var z=o&&o.getAttribute("data-nastepny");if(!z)return;var i=new Image();i.sizes=o.getAttribute("data-nastepny-sizes");i.srcset=z}
if(d.readyState=="complete")potem();else window.addEventListener("load",potem);
)";

// Continues and closes the function that kWspolne opens. K is read only when a swipe ends, so it
// may be set after the listeners are added. Keys pressed with a modifier are left alone, which
// keeps the browser's own shortcuts such as Alt and an arrow.
const char* const kZdjecie = R"(var K={nastepne:"nastepne",poprzednie:"poprzednie"},klawisze={ArrowLeft:"poprzednie",ArrowRight:"nastepne",Home:"pierwsze",End:"ostatnie",Escape:"galeria"};
d.addEventListener("keydown",function(e){if(e.altKey||e.ctrlKey||e.metaKey||e.shiftKey||!klawisze[e.key])return;e.preventDefault();idz(klawisze[e.key])});
})();
)";

// planuj clears the old timer before setting a new one, so at most one is waiting, and a pause
// leaves none. The countdown starts on the photo's load or error, so a photo that fails does not
// stop the show. Space on the focused button is left to the button's own click, as handling it
// here too would toggle twice. The button is hidden in the markup and uncovered here, since it
// does nothing without the script.
const char* const kPokaz = R"(var K={nastepne:"nastepny",poprzednie:"poprzedni"},klawisze={ArrowLeft:"poprzedni",ArrowRight:"nastepny",Escape:"zakoncz"};
var b=d.getElementById("wstrzymaj"),czas=1000*Number(d.body.getAttribute("data-czas")),t=null,klucz="kadrel-pokaz-wstrzymany";
function wstrzymany(){try{return sessionStorage.getItem(klucz)=="1"}catch(e){return false}}
function zapamietaj(w){try{if(w)sessionStorage.setItem(klucz,"1");else sessionStorage.removeItem(klucz)}catch(e){}}
function planuj(){clearTimeout(t);t=wstrzymany()?null:setTimeout(function(){idz("nastepny")},czas)}
function pokazStan(){b.setAttribute("aria-pressed",wstrzymany()?"true":"false")}
function przelacz(){zapamietaj(!wstrzymany());pokazStan();planuj()}
pokazStan();b.hidden=false;b.addEventListener("click",przelacz);
d.addEventListener("keydown",function(e){if(e.altKey||e.ctrlKey||e.metaKey||e.shiftKey)return;if(e.key==" "){if(e.target===b)return;e.preventDefault();przelacz()}else if(klawisze[e.key]){e.preventDefault();idz(klawisze[e.key])}});
zaladowany(planuj);
})();
)";

} // namespace

QString SkryptZdjecia()
{
    // The shared part must come first: it opens the function and declares d and idz, and the
    // second part ends it. Neither is a complete script alone.
    return QString::fromUtf8(kWspolne) + QString::fromUtf8(kZdjecie);
}

QString SkryptPokazu()
{
    return QString::fromUtf8(kWspolne) + QString::fromUtf8(kPokaz);
}

} // namespace kadrel::nowoczesne
