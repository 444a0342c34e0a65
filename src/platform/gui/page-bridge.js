// Reports the shown page's clicks and typed values to the program. Runs in an isolated
// world: the page's own scripts are switched off, and the page cannot reach this code.
// Only element ids and field values cross the bridge.
(function () {
    'use strict';

    var bridge = null;
    var waiting = []; // what happened before the channel was up, in order

    function deliver(message) {
        if (message.kind === 'typed')
            bridge.typed(message.id, message.ordinal, message.value);
        else if (bridge.routing)
            bridge.clicked(message.id);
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

    document.addEventListener('click', function (event) {
        // Until the channel is up the routing is unknown: rather nothing than navigation.
        if (!bridge || bridge.routing)
            event.preventDefault();
        var element = sourceOf(event);
        send({ kind: 'click', id: element && element.id ? String(element.id) : '' });
    }, false);

    function reportValue(event) {
        var element = event.target;
        if (!element || !element.id || typeof element.value !== 'string')
            return;
        send({ kind: 'typed', id: String(element.id), ordinal: ordinalOf(element), value: element.value });
    }
    document.addEventListener('input', reportValue, true);
    document.addEventListener('change', reportValue, true);

    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.pageBridge;
        bridge.ready();
        var queued = waiting;
        waiting = [];
        queued.forEach(deliver);
    });
})();
