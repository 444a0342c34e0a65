// Reports the shown page's clicks and typed values to the program, and takes the
// program's edits of the page. Runs in an isolated world: the page's own scripts are
// switched off, and the page cannot reach this code. Only element ids, references and
// plain values cross the bridge, never markup.
(function () {
    'use strict';

    var bridge = null;
    // Which clicks go to the program: true (all), false (none) or the list of the routed
    // element ids. All until the program says: rather nothing than a wrong navigation.
    var routing = true;
    var waiting = [];   // what happened before the channel was up, in order
    // The number the program gave this page ("lariton://page/<n>").
    var page = parseInt(location.pathname.replace(/^\//, ''), 10) || 0;

    function routes(id) {
        return routing === true || (Array.isArray(routing) && routing.indexOf(id) >= 0);
    }

    function deliver(message) {
        if (message.kind === 'typed')
            bridge.typed(page, message.id, message.ordinal, message.value);
        else if (routes(message.id))
            bridge.clicked(page, message.id);
    }

    function send(message) {
        if (bridge)
            deliver(message);
        else
            waiting.push(message);
    }

    // The element the click happened on; a click on a button's caption counts as a
    // click on the button.
    function sourceOf(event) {
        var element = event.target;
        if (element && element.nodeType !== Node.ELEMENT_NODE)
            element = element.parentElement;
        var button = element ? element.closest('button') : null;
        return button || element;
    }

    // Which of the elements with this id it is, so a page with a repeated id stays exact.
    function ordinalOf(element) {
        var all = document.getElementsByTagName('*');
        var n = 0;
        for (var i = 0; i < all.length && all[i] !== element; ++i) {
            if (all[i].id === element.id)
                ++n;
        }
        return n;
    }

    function idOf(event) {
        var element = sourceOf(event);
        return element && element.id ? String(element.id) : '';
    }

    // A routed click does nothing by itself; any other does what it would (a link is
    // followed, and the program opens it outside).
    document.addEventListener('click', function (event) {
        var id = idOf(event);
        if (!routes(id))
            return;
        event.preventDefault();
        send({ kind: 'click', id: id });
    }, false);
    // The middle button opens links in new windows without a click event.
    document.addEventListener('auxclick', function (event) {
        if (routes(idOf(event)))
            event.preventDefault();
    }, false);

    function reportValue(event) {
        var element = event.target;
        if (!element || !element.id || typeof element.value !== 'string')
            return;
        send({ kind: 'typed', id: String(element.id), ordinal: ordinalOf(element), value: element.value });
    }
    document.addEventListener('input', reportValue, true);
    document.addEventListener('change', reportValue, true);

    // A page served again keeps the place it was scrolled to ("?x=<x>&y=<y>").
    var place = /[?&]x=(-?\d+)&y=(-?\d+)/.exec(location.search);
    if (place) {
        var x = Number(place[1]);
        var y = Number(place[2]);
        var restore = function () { window.scrollTo(x, y); };
        // While the page is read it is long and wide enough for its place, so each frame
        // can show it there, however little of it has come; its own size counts again
        // once it is loaded. Only the directions the page was scrolled in: a width of the
        // whole window would bring up a scroll bar the page does not have.
        var room = null;
        try {
            room = new CSSStyleSheet();
            room.replaceSync(':root {' + (x > 0 ? ' min-width: calc(' + x + 'px + 100vw) !important;' : '')
                             + (y > 0 ? ' min-height: calc(' + y + 'px + 100vh) !important;' : '') + ' }');
            document.adoptedStyleSheets = [room];
        } catch (e) {
            room = null; // the place is then taken once the page is long enough
        }
        // After the layout and before the paint of the page's first frame, and of each later
        // one that changed its size (the parser may stop for a frame on the way): only frames
        // the page draws anyway, none asked for, no layout added.
        var sized = new ResizeObserver(restore);
        var rootWatch = new MutationObserver(function () {
            if (document.documentElement) {
                rootWatch.disconnect();
                sized.observe(document.documentElement);
            }
        });
        rootWatch.observe(document, { childList: true });
        document.addEventListener('DOMContentLoaded', restore, false);
        window.addEventListener('load', function () {
            rootWatch.disconnect();
            sized.disconnect();
            if (room)
                document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (sheet) {
                    return sheet !== room;
                });
            restore();
        }, false);
    }

    // Edits of the program's document for this page: [reference, kind, name, value], the
    // reference being the element's data-lariton-ref. Fields show the new value too.
    function apply(edit) {
        var element = document.querySelector('[data-lariton-ref="' + Number(edit[0]) + '"]');
        if (!element)
            return;
        var tag = element.tagName;
        if (edit[1] === 'text') {
            element.textContent = edit[3];
            if (tag === 'TEXTAREA')
                element.value = edit[3];
        } else if (edit[1] === 'set') {
            element.setAttribute(edit[2], edit[3]);
            if (tag === 'INPUT' && edit[2] === 'value')
                element.value = edit[3];
            else if (tag === 'OPTION' && edit[2] === 'selected')
                element.selected = true;
        } else if (edit[1] === 'remove') {
            element.removeAttribute(edit[2]);
            if (tag === 'OPTION' && edit[2] === 'selected')
                element.selected = false;
        }
    }

    function applyAll(edits) {
        edits.forEach(function (edit) {
            try {
                apply(edit);
            } catch (e) {
                // An attribute name the page refuses: that edit only is skipped.
            }
        });
    }

    // Edits that come while the page is still being read wait for all of its elements.
    var early = [];
    document.addEventListener('DOMContentLoaded', function () {
        var edits = early;
        early = [];
        applyAll(edits);
    }, false);

    window.laritonApplyEdits = function (forPage, edits) {
        if (forPage !== page)
            return false;
        if (document.readyState === 'loading')
            early = early.concat(edits);
        else
            applyAll(edits);
        return true;
    };

    // The program's end of the web channel, spoken directly: the bridge's methods are
    // called by the numbers the program put in front of this script (laritonBridgeMethods),
    // so the page asks for nothing before its first call and loads no general channel
    // script. The transport outlives the page: answers to calls of the page before this
    // one can still come in, so this page's calls get numbers of their own and only
    // their answers are taken.
    var kInvoke = 6, kResponse = 10; // the channel's kinds of message used here
    var transport = qt.webChannelTransport;
    var nextCall = page * 1000000 + 1;
    var answers = {};

    transport.onmessage = function (event) {
        var message = typeof event.data === 'string' ? JSON.parse(event.data) : event.data;
        if (!message || message.type !== kResponse || !Object.prototype.hasOwnProperty.call(answers, message.id))
            return;
        var answer = answers[message.id];
        delete answers[message.id];
        answer(message.data);
    };

    function invoke(name, args, answer) {
        var message = { type: kInvoke, object: 'pageBridge', method: laritonBridgeMethods[name], args: args,
                        id: nextCall++ };
        if (answer)
            answers[message.id] = answer;
        transport.send(JSON.stringify(message));
    }

    var object = {
        clicked: function (forPage, id) { invoke('clicked', [forPage, id]); },
        typed: function (forPage, id, ordinal, value) { invoke('typed', [forPage, id, ordinal, value]); }
    };
    invoke('ready', [page], function (routed) {
        routing = routed;
        bridge = object;
        var queued = waiting;
        waiting = [];
        queued.forEach(deliver);
    });
})();
